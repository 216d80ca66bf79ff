// CPageTest: a view that records what its page sends.
#pragma once

#include "htmlview/html_view.h"

#include <QTest>

#include <gmock/gmock.h>

class CPageTest : public testing::Test, public CEventHandler {
protected:
    // The size is fixed because tests compare boxes with numbers worked out for it.
    CPageTest() {
        View.resize(400, 300);
        View.AttachEventHandler(this);
    }

    // The assertion ends only this function; the calling test goes on after a failed load.
    void Load(const QString& html, const QUrl& base = {}) { ASSERT_TRUE(View.LoadHtml(html.toUtf8(), base)); }
    CElement Get(const QString& id) const { return View.Root().SelectFirst('#' + id); }

    template <typename TWidget>
    TWidget* Control(const QString& id) const {
        // Gives null when the element's widget is of another class.
        return qobject_cast<TWidget*>(Get(id).Widget());
    }

    void Show() {
        View.show();
        View.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&View));
    }

    // Bubbling events are noted as "code target source".
    bool OnBehaviorEvent(const SPageEvent& event) override {
        if (event.Phase == EEventPhase::Bubbling)
            Events.push_back(QString("%1 %2 %3")
                                 .arg(uint32_t(event.Kind), 0, 16)
                                 .arg(event.Target.Id(), event.Source.Id())
                                 .toStdString());
        // React sees the events of every phase, not just the noted ones. While it is empty, the
        // answer is false.
        return React && React(event);
    }

    std::vector<std::string> Events;
    std::function<bool(const SPageEvent&)> React;
    // Declared last and so destroyed first, while Events and React still exist for the handler.
    CHtmlView View;
};
