/*
 * Throws random clicks and keys at dialogs that rebuild their own page, or open further dialogs,
 * in the middle of handling an event. UseAtRandom drives one window; a press on "open" registers
 * another random user and blocks in a nested DoModal, so the outer loop resumes only when the
 * inner dialog has ended. One user and one generator are shared by reference through every level.
 * Surviving the run, with no modal window left after a round, is the result that counts.
 */
#include "htmlui/html_dialog.h"
#include "tests/support/game_test.h"
#include "tests/support/page_user.h"

#include <QApplication>
#include <QTest>

#include <random>

namespace {

// A dialog whose buttons rebuild the page around themselves, and open another dialog of their kind.
template <class Base>
class TRestlessDlg final : public Base {
public:
    TRestlessDlg(CScriptedUser& user, std::minstd_rand& random, int depth)
        : Base({"Restless", "restless.htm", {300, 200}}), m_User(user), m_Random(random), m_Depth(depth) {}

private:
    void OnCommand(const CElement& button) override {
        // The button being handled sits inside "area", so this removes it during its own click.
        // The random number makes the new content differ from the previous one.
        if (button.Id() == "rebuild")
            this->Page().SetInnerHTMLByID("area", QString(R"(<button id="rebuild">Again %1</button>)"
                                                          R"(<select id="pick"><option>x</option></select>)")
                                                      .arg(m_Random()));
        else if (button.Id() == "open" && m_Depth < 3)
            OpenAnother();
        else
            Base::OnCommand(button);
    }

    // The list whose selection is being reported may itself lie in "area" and vanish here, before
    // its own event has finished.
    void OnSelectionChanged(const CElement&) override { this->Page().SetInnerHTMLByID("area", "<p>gone</p>"); }

    void OpenAnother() {
        WillUsePage(m_User, [this](const CPageUser& page) { UseAtRandom(page.Window(), m_Random, 40); });
        if (m_Random() % 2)
            TRestlessDlg<CTkHTMLDialog>(m_User, m_Random, m_Depth + 1).DoModal();
        else
            TRestlessDlg<CTkHTMLInputDialog>(m_User, m_Random, m_Depth + 1).DoModal();
    }

public:
    // Clicks and presses keys on any of its widgets.
    static void UseAtRandom(QWidget& window, std::minstd_rand& random, int steps) {
        static const Qt::Key keys[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape,
                                       Qt::Key_Down, Qt::Key_Up,      Qt::Key_A,     Qt::Key_5,      Qt::Key_Minus};
        // A click may end or destroy the window, so it is followed through a guarded pointer that
        // turns null, and is tested again before each step.
        const QPointer<QWidget> alive = &window;
        for (int step = 0; step < steps && alive && alive->isVisible(); ++step) {
            // The children are listed afresh every step because the last action may have replaced
            // them; pointers kept from an earlier step could dangle.
            const QList<QWidget*> shown = alive->findChildren<QWidget*>().toVector();
            QWidget* target = shown.isEmpty() ? alive.data() : shown[int(random() % shown.size())];
            // A hidden widget uses up the step without an action, which keeps the loop bounded.
            if (!target->isVisible())
                continue;
            if (random() % 2)
                QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
            else
                QTest::keyClick(target, keys[random() % std::size(keys)]);
        }
    }

    CScriptedUser& m_User;
    std::minstd_rand& m_Random;
    int m_Depth;
};

using RandomDialogUse = CGameTest;

TEST_F(RandomDialogUse, NeitherCrashesNorLeavesADialogBehind) {
    WriteFile("UI/restless.htm", R"(<fieldset id="area"><button id="rebuild">Rebuild</button>
        <select id="pick"><option value="1">one</option><option value="2">two</option></select></fieldset>
        <input id="n" type="number"><textarea id="t"></textarea><input type="checkbox" tristate>
        <div><div panel="a" selected>A</div><div panel="b">B</div></div><p id="a">a</p><p id="b">b</p>
        <widget id="list"><option>r1</option><option>r2</option></widget><a href="x.htm">link</a>
        <button id="open">Open</button><button id="cmd_ok">OK</button><button id="cmd_cancel">Cancel</button>)");
    CScriptedUser user;
    user.HasPrograms = false;
    // Default seeding starts the same sequence in every run, so a failure can be repeated.
    std::minstd_rand random;
    for (int round = 0; round < 40; ++round) {
        WillUsePage(
            user, [&](const CPageUser& page) { TRestlessDlg<CTkHTMLDialog>::UseAtRandom(page.Window(), random, 60); });
        TRestlessDlg<CTkHTMLInputDialog>(user, random, 0).DoModal();
        EXPECT_FALSE(QApplication::activeModalWidget());
    }
}

} // namespace
