/*
 * Opens the scenario's screens and works them at random, then checks that the scenario can still
 * be saved and loaded with its unit intact. Each window that opens takes a waiting step from the
 * scripted user, which queues the next step before it acts, so windows may nest to any depth. The
 * generator is seeded with the round number, so a failing round can be run again.
 */
#include "mapview/edit_layer_list.h"
#include "tests/dialogs/sample_page_test.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPointer>

#include <random>

namespace {

// A designer who clicks and types at random, in every window that the scenario's screens open.
class RandomScreenUse : public CSamplePageTest {
protected:
    // One step always waits for the next window, so that a click may open one or not.
    void WillWorkNextWindow() {
        m_User.WillUseDialog([this](QDialog& window) {
            if (m_StepsPerWindow > 0)
                WillWorkNextWindow();
            // A click may close the window or even delete it. The guarded pointer then turns null
            // and the loop stops before touching it.
            const QPointer<QDialog> open(&window);
            for (int step = 0; step < m_StepsPerWindow && open && open->isVisible(); ++step)
                Act(dynamic_cast<CPageWindow&>(window).Page());
        });
    }

    void Act(const CMyHTMLViewCtrl& page) {
        // Selected afresh at each step, because an earlier step may have changed the page.
        const std::vector<CElement> fields = page.Root().Select("input, select, textarea, widget");
        const std::vector<CElement> buttons = page.Root().Select("button");
        if (!fields.empty() && Chance(55))
            Enter(fields[Below(fields.size())]);
        else
            Press(buttons[Below(buttons.size())]);
    }

    void Enter(const CElement& field) {
        static const HtmlValue Values[] = {
            HtmlValue(), true, false, -1, 0, 1, 2, 3, 4, 35, INT32_MIN, INT32_MAX, QString(" <b>&amp;\r\nc "),
            QString()};
        auto* box = qobject_cast<QComboBox*>(field.Widget());
        if (box && box->count() > 0 && Chance(50)) {
            // Setting the index in code does not emit activated, which a real choice would, so it
            // is emitted by hand.
            box->setCurrentIndex(Below(box->count()));
            emit box->activated(box->currentIndex());
        } else {
            field.SetValue(Values[Below(std::size(Values))]);
        }
    }

    // Ending a window is rarer than working in it.
    void Press(const CElement& button) {
        static const QStringList Endings = {"ok", "cmd_ok", "cancel", "cmd_cancel"};
        auto* widget = qobject_cast<QAbstractButton*>(button.Widget());
        // A drawn ending button is clicked 15 times in 100, so most windows get many steps before
        // they close.
        if (widget && widget->isEnabled() && (!Endings.contains(button.Id()) || Chance(15)))
            widget->click();
    }

    bool Chance(int percent) { return Below(100) < percent; }
    // The count must not be 0, since the remainder would be undefined. Chance(55) is true for the
    // draws 0 to 54.
    int Below(size_t count) { return static_cast<int>(m_Random() % count); }

    std::mt19937 m_Random;
    int m_StepsPerWindow = 60;
};

TEST_F(RandomScreenUse, LeavesAScenarioThatSavesAndLoads) {
    ASSERT_TRUE(Succeeded(g_Scenario.Load(SAMPLE_GAME "/Scenarios/heronford.kxscn")));
    const SHexCoord unitHex{0, 0};
    // Puts that unit on the hex that is clicked in each round; the views are told afterwards,
    // since the swap bypasses them.
    std::swap(g_Scenario.GetHex(unitHex).Units, g_Scenario.GetHex({3, 2}).Units); // a unit with a hero
    g_EditLayers.NotifyAll(ELayerNotice::DocumentReplaced);
    View().UpdateScrollBars();
    g_EditLayers.SetCurrentLayer(14);
    WillWorkNextWindow();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        m_Random.seed(round);
        Run(ECommand::ScenarioParams);
        Click(unitHex, Qt::ShiftModifier);

        const QString path = PathOf("random.kxscn");
        ASSERT_TRUE(Succeeded(g_Scenario.Save(path)));
        CScenario loaded;
        ASSERT_TRUE(Succeeded(loaded.Load(path)));
        // Only the first unit of the hex is compared, as it is the one that the clicks edit.
        EXPECT_TRUE(loaded.GetHex(unitHex).Units[0] == g_Scenario.GetHex(unitHex).Units[0]);
    }
    // With 0 steps the waiting step queues no successor, so none is left over when the test ends.
    m_StepsPerWindow = 0; // the window that takes the last waiting step
    Run(ECommand::ScenarioParams);
}

} // namespace
