/*
 * Drives the classic dialogs through a scripted user, whose entries and answers are queued before
 * exec runs the dialog. The tests then compare the dialog's public results, or the scenario
 * itself, with what was entered. Between them they cover texts, placement, number reading and the
 * difference between OK and leaving.
 */
#include "core/string_table.h"
#include "dialogs/classic/about_dialog.h"
#include "dialogs/classic/edit_strings_dialog.h"
#include "dialogs/classic/new_map_dialog.h"
#include "dialogs/classic/quick_add_string_dialog.h"
#include "dialogs/classic/resize_dialog.h"
#include "platform/window_placement.h"
#include "tests/support/game_test.h"
#include "tests/support/scripted_user.h"

#include <QScreen>
#include <QTest>

namespace {

using testing::ElementsAre;

class ClassicDialogs : public CGameTest {
protected:
    CScriptedUser m_User;
};

// Buttons are found by object name, which is their string key, so the wording in the string table
// does not matter. The key must exist, or the null pointer is used.
void Press(QDialog& dialog, const char* key) {
    dialog.findChild<QPushButton*>(key)->click();
}

TEST_F(ClassicDialogs, ShowTheTablesTextsAndKeysThatItLacks) {
    // IDS_ABOUT_EDITOR is left out on purpose, so its label shows the key itself. The written \n
    // in the last text must become a line break.
    g_StringTable.Load(WriteFile("strings", "IDS_CAPTION_ABOUT\tInfo\nIDS_ABOUT_EDITOR_COPYRIGHT\tOne\\ntwo\n"));
    const CAboutDialog dialog;
    QStringList texts{dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts += label->text();
    EXPECT_THAT(texts, testing::IsSupersetOf({"Info", "IDS_ABOUT_EDITOR", "One\ntwo"}));
}

TEST_F(ClassicDialogs, AreCentredOverTheOwnerButStayOnTheScreen) {
    QWidget owner;
    owner.setGeometry(100, 100, 400, 300);
    owner.show();
    QDialog dialog(&owner);
    dialog.resize(200, 100);
    CenterOverOwner(dialog);
    EXPECT_EQ(dialog.frameGeometry().center(), owner.frameGeometry().center());

    // Centring over this owner would put the dialog's corner left of and above the screen, so it
    // is held at the corner of the usable area.
    owner.move(-350, -250);
    CenterOverOwner(dialog);
    EXPECT_EQ(dialog.pos(), owner.screen()->availableGeometry().topLeft());
}

TEST_F(ClassicDialogs, NewMapReadsWholeNumbersOnly) {
    CNewMapDlg dialog;
    // A leading space is accepted, but "12x" is not a whole number and reads as 0.
    m_User.WillEnter({" 40", "12x"});
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(QSize(dialog.Width, dialog.Height), QSize(40, 0));
}

TEST_F(ClassicDialogs, ResizeReadsLeadingNumbersAndAsksAboutAnOddNorth) {
    CResizeDlg dialog;
    m_User.WillEnter({"2", "5x", " -3", "none"});
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    // Counts is ordered west, north, east, south, while the fields are entered north first. "5x"
    // gives 5 here, and "none" gives 0.
    const auto [west, north, east, south] = dialog.Counts;
    EXPECT_THAT((std::array{north, west, east, south}), ElementsAre(2, 5, -3, 0));

    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        // A north count of -3 is odd, so the dialog asks, and it is accepted only after Yes.
        m_User.WillEnter({"-3", "0", "0", "0"});
        m_User.WillAnswer(answer);
        EXPECT_EQ(dialog.exec() == QDialog::Accepted, answer == QMessageBox::Yes);
    }
}

TEST_F(ClassicDialogs, QuickTextChangesOnlyWithOk) {
    CQuickAddStringDlg dialog("Ford", "Rename Zone");
    EXPECT_EQ(dialog.windowTitle(), "Rename Zone");
    m_User.WillUseDialog([](QDialog& shown) { QTest::keyClicks(shown.findChild<QLineEdit*>(), "Mill"); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.Text, "Ford");

    // Spaces and the written \n come back unchanged.
    m_User.WillEnter({" a\\n "});
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.Text, " a\\n ");
}

TEST_F(ClassicDialogs, MapStringsAreEditedInTheDocument) {
    g_Scenario.Strings = {"Ford", "Mill"};
    CEditStringsDlg dialog(g_Scenario);
    m_User.WillUseDialog([&](QDialog&) {
        Press(dialog, "IDS_BUTTON_DELETE"); // nothing is selected
        // Return must neither close the dialog nor count as a change.
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible() && !dialog.Changed);

        auto* list = dialog.findChild<QListView*>();
        // Deleting row 0 removes "Ford" and leaves "Mill", after which the new row is typed as
        // "Gate".
        list->setCurrentIndex(list->model()->index(0, 0));
        Press(dialog, "IDS_BUTTON_DELETE");
        Press(dialog, "IDS_BUTTON_ADD");
        QTest::keyClicks(dialog.findChild<QLineEdit*>(), "Gate"); // and the dialog is closed in mid-edit
    });
    dialog.exec();
    // The text still being typed when the dialog closed must have reached the scenario.
    EXPECT_TRUE(dialog.Changed);
    EXPECT_THAT(g_Scenario.Strings, ElementsAre("Mill", "Gate"));
}

} // namespace
