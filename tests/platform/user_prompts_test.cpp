#include "platform/user_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStyle>
#include <QTimer>

#include <gtest/gtest.h>

// The real box, answered by a click of its own.
TEST(UserPrompts, AShortQuestionLeavesRoomForTheWholeCaption) {
    int width = 0;
    QTimer::singleShot(0, [&width] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        width = box->width();
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(CUserPrompts().Show(nullptr, {"Go?", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}),
              QMessageBox::Yes);

    QFont bold = QApplication::font("QMessageBox");
    bold.setBold(true);
    // A title bar holds the window's icon and three buttons beside the caption.
    const int titleBarItem = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(ProductName) + 4 * titleBarItem);
}
