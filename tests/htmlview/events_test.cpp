/*
 * Follows input events from a widget through the page to its handlers and, for keys nobody uses,
 * out to the window. Handlers are swapped by assigning React, either the fixture's for the view or
 * that of an SBehavior attached by the view's callback. The tests look at the order of calls, at
 * handlers that destroy the page they are called from, and at what is left over for the parent
 * window.
 */
#include "tests/htmlview/page_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>

using testing::ElementsAre;
using PageEvents = CPageTest;

namespace {

struct SBehavior : CEventHandler {
    bool OnBehaviorEvent(const SPageEvent& event) override { return React(event); }

    std::function<bool(const SPageEvent&)> React;
};

// Qt hands a key event that a widget ignores to its parent, so Count shows how many came through.
struct SKeyCounter : QWidget {
    void keyPressEvent(QKeyEvent*) override { ++Count; }
    void keyReleaseEvent(QKeyEvent*) override { ++Count; }

    int Count = 0;
};

} // namespace

TEST_F(PageEvents, SinkAndThenBubbleUntilHandled) {
    std::string route;
    char last = 0;
    const auto noting = [&](const char* marks) {
        // marks is copied because this lambda outlives the call that made it; route and last are
        // shared, so the loop below can change them between clicks.
        return [&, marks](const SPageEvent& event) {
            // The first mark stands for sinking, the second for bubbling: "bB" adds b on the way
            // down and B on the way up.
            route += marks[event.Phase == EEventPhase::Bubbling];
            return route.back() == last;
        };
    };
    SBehavior behavior;
    behavior.React = noting("bB");
    React = noting("vV");
    View.SetCallback([&](SNotification& record) {
        if (record.Code == ENotification::AttachBehavior) {
            static_cast<SAttachBehaviorNotification&>(record).Handler = &behavior;
            static_cast<SAttachBehaviorNotification&>(record).EventGroups = EventGroup::All;
        }
        return 0;
    });
    Load("<div style='behavior: watch'><button id=go>Go</button></div>");
    // The handler whose mark equals the last letter reports the event as handled. With "vbB" the
    // behaviour stops it while bubbling, so V is missing; with "v" the view stops it before the
    // behaviour sees it.
    for (const std::string expected : {"vbBV", "vbB", "v"}) {
        route.clear();
        last = expected.back();
        Control<QAbstractButton>("go")->click();
        EXPECT_EQ(route, expected);
    }
}

TEST_F(PageEvents, AHandlerMayReplaceThePageAndRunADialog) {
    React = [&](const SPageEvent&) {
        Load("<p id=new>New</p>");
        QDialog dialog;
        // The timer fires inside exec, so the dialog's own event loop runs and ends while the
        // control is still in its key handling.
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        return dialog.exec() != 0;
    };
    for (const auto& [html, key] : {std::pair{"<button id=x>Go</button>", Qt::Key_Return},
                                    {"<input id=x type=checkbox>", Qt::Key_Space},
                                    {"<select id=x><option>a<option>b</select>", Qt::Key_Down},
                                    {"<widget id=x><option>a<option>b</widget>", Qt::Key_Down},
                                    {"<div id=x><p panel=a>a<p panel=b>b</div>", Qt::Key_Right}}) {
        Load(html);
        // This handle is kept across the reload. Afterwards it may still be written to and knows
        // its id, but it has no widget any more.
        const CElement old = Get("x");
        QTest::keyClick(old.Widget(), key);
        EXPECT_TRUE(Get("new")) << html;
        old.SetInnerHtml("<b>gone</b>");
        old.SetStyle("color", "red");
        EXPECT_EQ(old.Widget(), nullptr);
        EXPECT_EQ(old.Id(), "x");
    }
}

TEST_F(PageEvents, OnlyAButtonKeepsEnterFromTheWindow) {
    SKeyCounter window;
    auto* view = new CHtmlView(&window);
    view->LoadHtml("<button></button><input><select></select><widget></widget>");
    for (const CElement& control : view->Root().Select("body > *")) {
        window.Count = 0;
        QTest::keyClick(control.Widget(), Qt::Key_Return);
        QTest::keyClick(control.Widget(), Qt::Key_Escape);
        // Two keys with a press and a release each make four events. A button keeps both of
        // Return's, leaving the two of Escape.
        EXPECT_EQ(window.Count, control.Tag() == "button" ? 2 : 4) << qPrintable(control.Tag());
    }
}

TEST_F(PageEvents, TabFollowsTheDocumentAfterAChange) {
    Load("<input id=a><div id=middle></div><table><tr><td><textarea id=c autofocus></textarea></table><input id=d>");
    Get("middle").SetInnerHtml("<button id=b>B</button>");
    Show();
    QString order;
    for (int step = 0; step < 4; ++step) {
        order += QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Focus starts at c because of autofocus, goes to d, wraps to a, and then finds b, which was
    // inserted after the load but stands between a and c in the document.
    EXPECT_EQ(order, "cdab");
}

TEST_F(PageEvents, ALinkSendsItsElement) {
    Load("<p><a id=link href='help.htm'>Help</a> and more</p>");
    Show();
    auto* label = View.findChild<QLabel*>();
    // Five pixels from the left edge falls on the link, which begins the paragraph; the middle of
    // the label could hit the plain text behind it.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, label->height() / 2));
    EXPECT_THAT(Events, ElementsAre("80 link link"));
}
