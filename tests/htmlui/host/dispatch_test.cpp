/*
 * Feeds notifications straight into the host of a view and checks which ones it answers itself and
 * which it passes on to the opener, the widget that owns the page's window. An event filter on the
 * opener writes the code into the event as its result, so a forwarded code comes back as itself. A
 * second test clicks buttons on a real page to see which of them reach a behaviour registered
 * under a name.
 */
#include "htmlui/host/behavior.h"
#include "tests/htmlui/host/host_test.h"

#include <QAbstractButton>

namespace {

using HostDispatch = CHostTest;

// Answers every forwarded notification with its code.
class CEcho : public QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == SHtmlNotifyEvent::EventType) {
            auto* notify = static_cast<SHtmlNotifyEvent*>(event);
            notify->Result = static_cast<intptr_t>(notify->Record.Code);
        }
        // False lets the event travel on to the opener; the answer goes back in Result, not in
        // this return value.
        return false;
    }
};

struct SClickCounter : CBehavior {
    SClickCounter() : CBehavior("count", EventGroup::Behavior) {}
    bool OnBehaviorEvent(const SPageEvent& event) override {
        Clicks += event.Kind == EPageEvent::ButtonClick;
        return true;
    }
    int Clicks = 0;
};

TEST_F(HostDispatch, OnlyUnknownCodesReachTheOpener) {
    CEcho echo;
    m_Opener.installEventFilter(&echo);
    const auto send = [&](uint32_t code, auto record) {
        record.Code = ENotification{code};
        return m_Host.OnHtmlNotify(record);
    };
    for (const uint32_t code : {0xAFF, 0xB05, 0xB0B, 0xB0C, 0xB0D, 0xB0E, 0xB10})
        EXPECT_EQ(send(code, SNotification()), code);
    for (const uint32_t code : {0xB04, 0xB08, 0xB09, 0xB0A, 0xB0F})
        EXPECT_EQ(send(code, SNotification()), 0) << code;
    for (const uint32_t code : {0xB00, 0xB02, 0xB06})
        EXPECT_EQ(send(code, SCreateControlNotification()), 0) << code;
    EXPECT_EQ(send(0xB01, SLoadDataNotification()), 1);
    EXPECT_EQ(send(0xB03, SDataLoadedNotification()), 0);
    EXPECT_EQ(send(0xB07, SAttachBehaviorNotification()), 0);

    // Without a parent the window has no opener, so 0xB05, echoed above, now yields 0.
    m_Window.setParent(nullptr);
    EXPECT_EQ(send(0xB05, SNotification()), 0);
}

TEST_F(HostDispatch, ABehaviourIsAttachedByItsExactNameWhileItLives) {
    {
        SClickCounter counter;
        m_View.LoadHtml("<button style='behavior: count'>A</button><button style='behavior: Count'>B</button>");
        for (const CElement& button : m_View.Root().Select("button"))
            qobject_cast<QAbstractButton*>(button.Widget())->click();
        // Button B asks for "Count", which differs in case, so two clicks add only one.
        EXPECT_EQ(counter.Clicks, 1);
        // The empty page goes in while counter still lives, so no button outlasts the handler it
        // was bound to.
        m_View.LoadHtml({});
    }
    EXPECT_EQ(CBehavior::Find("count"), nullptr);
}

} // namespace
