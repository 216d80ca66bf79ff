// A seeded random walk through the real editor: clicks, drags, wheel turns, keys, menus, dialogs, resizes, opens and
// saves. It passes when the editor neither crashes nor hangs nor reports a fault, and every saved file loads again.
//
// CINDERVALE_MONKEY_STEPS makes the walk longer (a soak), CINDERVALE_MONKEY_SEED makes it another one.
#include "core/data_paths.h"
#include "platform/user_prompts.h"
#include "shell/game_data.h"
#include "tests/journey/journey.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRect>
#include <QThread>

namespace {

constexpr int DefaultSteps = 1000;
constexpr int StepsBetweenSaves = 300;
constexpr int StepsBeforeGivingUpOnADialog = 30;
constexpr int SettlingTries = 300;
constexpr int SettlingMilliseconds = 20;
constexpr int StepsWithoutWindowBeforeActivating = 25;
constexpr int ButtonsAlongTheBottom = 6;
constexpr int ButtonWidth = 85;
constexpr int PickerAttempts = 5;
constexpr int AnswerMilliseconds = 200;
constexpr std::chrono::seconds PickerPatience(5);

// The new map dialog gets this long to appear before the next step looks.
constexpr int OpeningMilliseconds = 60;

constexpr const char* FrameTitleEnd = " - Stonemark Cindervale Scenario Editor";

// Of the frame as the driver lays it out: menu bar and toolbar above, a side bar of 450 pixels on the left.
constexpr int PanesTop = 65;
constexpr int SideBarRight = 440;
constexpr int MapLeft = 465;
constexpr int BottomMargin = 45;
constexpr int RightMargin = 25;

// The File menu also opens file pickers; only these of its items are safe for a random hand: New, Save, Remove Pad
// Image and Limit Pad Image. Exit ends the walk, and Open, Save As and Add Pad Image are taken deliberately.
constexpr int SafeFileItems[] = {0, 2, 5, 6};
// The number of keyboard stops in each of the other menus is at most this; going further wraps.
constexpr std::pair<char, int> OtherMenus[] = {{'e', 21}, {'t', 7}, {'z', 4}, {'v', 24}, {'h', 2}};

// Every key of the frame but Ctrl+O, which opens a picker, and a few that mean nothing to it.
QStringList FrameKeys() {
    QStringList keys = {"Tab",       "space",  "g",      "ctrl+s", "ctrl+n", "ctrl+alt+shift+p",
                        "shift+Tab", "Escape", "Return", "Left",   "Right",  "Up",
                        "Down",      "Prior",  "Next",   "Home",   "End",    "Delete",
                        "a",         "z"};
    for (int i = 1; i <= 10; ++i) {
        const QString digit = QString::number(i % 10);
        const QString function = "F" + QString::number(i);
        keys += {digit, "ctrl+" + digit, function, "ctrl+" + function};
    }
    return keys;
}

// The keys that may begin a new map, which must be saved before it takes a random hand: pickers take none.
const QStringList OpeningKeys = {"ctrl+n", "alt+f Return"};

// The dialogs, screens and tools, which a menu walk seldom reaches: from the end of the Edit menu, Crop or Resize
// Map, About, and the units layer's filter.
const QStringList WindowKeys = {"alt+e Up Up Up Up Return", "alt+e Up Up Up Return",  "alt+e Up Up Return",
                                "alt+e Up Return",          "alt+t Down Down Return", "alt+h Down Return",
                                "ctrl+5 alt+v Return"};

const QStringList DialogKeys = {"Tab",   "Tab",  "shift+Tab", "space", "Up",    "Down", "Left",      "Right",
                                "Home",  "End",  "BackSpace", "7",     "minus", "x",    "Return",    "ctrl+a",
                                "Prior", "Next", "Delete",    "0",     "F1",    "1",    "shift+Down"};

const QStringList DialogTexts = {"12", "-1", "abc", "9999999999", "<b>x</b>", "%s%n%d", "a\\nb", "  40", "\\t"};

// New map sizes; those outside 1 to 1000 are refused.
const std::pair<const char*, const char*> NewMapSizes[] = {{"6", "4"},  {"0", "5"}, {"-3", "2"},  {"1001", "2"},
                                                           {"abc", ""}, {"1", "1"}, {"40", "30"}, {"3", "25"}};

int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

struct SWindow {
    QString Title;
    QString Id;
    QSize Size;
};

// The same walk on every system.
class CDice {
public:
    explicit CDice(uint64_t seed) : m_State(seed) {}

    int Below(int count) {
        m_State = m_State * 6364136223846793005U + 1442695040888963407U;
        return static_cast<int>((m_State >> 33) % static_cast<uint64_t>(count));
    }
    int Between(int low, int high) { return high < low ? low : low + Below(high - low + 1); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <class List>
    const auto& Pick(const List& list) {
        return list[Below(static_cast<int>(std::size(list)))];
    }

private:
    uint64_t m_State;
};

// A copy whose tables the tools may rewrite. The pictures are only linked.
void CopyGame(const QDir& from, const QDir& to) {
    to.mkpath(".");
    for (const QFileInfo& entry : from.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to.filePath(entry.fileName());
        if (entry.isFile())
            QFile::copy(entry.filePath(), target);
        else if (from.dirName() == "Graphics")
            QFile::link(entry.filePath(), target);
        else
            CopyGame(QDir(entry.filePath()), QDir(target));
    }
}

class CMonkey {
public:
    // The walk opens the scenarios as well as the files that it saved.
    CMonkey(CEditorDriver& editor, uint64_t seed, QStringList scenarios)
        : m_Editor(editor), m_Dice(seed), m_Scenarios(std::move(scenarios)) {}

    void Walk(int steps) {
        Open(m_Dice.Pick(m_Scenarios));
        for (int step = 1; step <= steps && !testing::Test::HasFatalFailure(); ++step) {
            Step();
            if (step % StepsBetweenSaves == 0)
                Checkpoint();
        }
        SaveAs();
    }

    const QStringList& SavedFiles() const { return m_Saved; }

private:
    void Step() {
        const SWindow window = ActiveWindow();
        m_SameWindowSteps = window.Id == m_LastWindow ? m_SameWindowSteps + 1 : 0;
        m_LastWindow = window.Id;
        if (window.Title.isEmpty())
            return WaitForActiveWindow();
        if (window.Title.endsWith(FrameTitleEnd))
            return window.Title.startsWith("Untitled") ? SaveAs() : OnFrame(window);
        if (window.Title == ProductName)
            return m_Editor.Press(m_Dice.Pick(QStringList{"Return", "Escape", "alt+y", "alt+n", "space"}));
        if (IsPicker(window))
            return m_Editor.Press("Escape");
        if (window.Title == "New Map")
            return OnNewMap();
        OnDialog(window);
    }

    void OnFrame(const SWindow& frame) {
        const QRect map(QPoint(MapLeft, PanesTop),
                        QPoint(frame.Size.width() - RightMargin, frame.Size.height() - BottomMargin));
        const QRect sideBar(QPoint(5, PanesTop), QPoint(SideBarRight, frame.Size.height() - BottomMargin));
        const int roll = m_Dice.Below(100);
        if (roll < 28)
            Click(frame, map, m_Dice.Pick(QStringList{"1", "1", "1", "3", "3", "shift 1"}));
        else if (roll < 36)
            Drag(frame, map);
        else if (roll < 46)
            Click(frame, sideBar, m_Dice.Pick(QStringList{"1", "1", "1", "1", "3"}));
        else if (roll < 52)
            Click(frame, m_Dice.Chance(50) ? map : sideBar, m_Dice.Pick(QStringList{"4", "5", "4 4", "5 5 5"}));
        else if (roll < 55)
            Click(frame, m_Dice.Chance(50) ? map : sideBar, "double 1");
        else if (roll < 86)
            PressKey(m_Dice.Pick(m_FrameKeys));
        else if (roll < 90)
            ChooseFromMenu();
        else if (roll < 97)
            PressKey(m_Dice.Pick(WindowKeys));
        else
            Resize(frame, {m_Dice.Between(640, 1600), m_Dice.Between(480, 1000)});
    }

    void OnDialog(const SWindow& dialog) {
        if (m_SameWindowSteps > StepsBeforeGivingUpOnADialog)
            return Close(dialog, m_SameWindowSteps);
        const QRect inside(QPoint(5, 5), dialog.Size - QSize(10, 10));
        const int roll = m_Dice.Below(100);
        if (roll < 40)
            PressKey(m_Dice.Pick(DialogKeys));
        else if (roll < 50)
            m_Editor.Type(m_Dice.Pick(DialogTexts));
        else if (roll < 78)
            Click(dialog, inside, m_Dice.Pick(QStringList{"1", "1", "1", "1", "3", "double 1"}));
        else if (roll < 82)
            Resize(dialog, {m_Dice.Between(200, 1200), m_Dice.Between(150, 900)});
        else
            m_Editor.Press("Escape");
    }

    void OnNewMap() {
        if (m_Dice.Chance(40))
            return m_Editor.Press("Escape");
        const auto& [width, height] = m_Dice.Pick(NewMapSizes);
        m_Editor.Press("ctrl+a");
        m_Editor.Type(width);
        m_Editor.Press("Tab ctrl+a");
        m_Editor.Type(height);
        PressKey("Return");
    }

    // The pointer goes to a random point of the area; the buttons are xdotool's: "1", "3", "4 4", "shift 1".
    void Click(const SWindow& window, const QRect& area, const QString& how) {
        if (area.isEmpty())
            return;
        QStringList arguments = {"mousemove", "--window", window.Id,
                                 QString::number(m_Dice.Between(area.left(), area.right())),
                                 QString::number(m_Dice.Between(area.top(), area.bottom()))};
        const QStringList words = how.split(' ');
        if (words.front() == "shift")
            arguments += {"keydown", "shift", "click", words.back(), "keyup", "shift"};
        else if (words.front() == "double")
            arguments += {"click", "--repeat", "2", "--delay", "40", words.back()};
        else
            for (const QString& button : words)
                arguments += {"click", "--delay", "1", button};
        m_Editor.Xdotool(arguments);
    }

    void Drag(const SWindow& window, const QRect& area) {
        const auto point = [&] {
            return QStringList{"mousemove", "--window", window.Id,
                               QString::number(m_Dice.Between(area.left(), area.right())),
                               QString::number(m_Dice.Between(area.top(), area.bottom()))};
        };
        const QString button = m_Dice.Chance(70) ? "1" : "3";
        QStringList arguments = point() + QStringList{"mousedown", button};
        for (int move = m_Dice.Between(1, 6); move > 0; --move)
            arguments += point();
        m_Editor.Xdotool(arguments + QStringList{"mouseup", button});
    }

    void Resize(const SWindow& window, QSize size) {
        m_Editor.Xdotool({"windowsize", window.Id, QString::number(size.width()), QString::number(size.height())});
    }

    void ChooseFromMenu() {
        const bool file = m_Dice.Chance(15);
        const auto [menu, items] = file ? std::pair{'f', 0} : m_Dice.Pick(OtherMenus);
        const int item = file ? m_Dice.Pick(SafeFileItems) : m_Dice.Below(items);
        PressKey(QString("alt+%1 ").arg(menu) + QString("Down ").repeated(item) + "Return");
    }

    void PressKey(const QString& keys) {
        m_Editor.Xdotool(QStringList{"key", "--delay", "4"} + keys.split(' '));
        if (OpeningKeys.contains(keys))
            AllowToOpen();
    }

    static void AllowToOpen() { QThread::msleep(OpeningMilliseconds); }

    void Wait() {
        if (!m_Editor.IsRunning())
            throw std::runtime_error("The editor has ended in the middle of the walk");
        QThread::msleep(SettlingMilliseconds);
    }

    // A click that lands beside every window leaves none active, and a dialog that opens then may get no keys.
    void WaitForActiveWindow() {
        Wait();
        if (++m_StepsWithoutWindow % StepsWithoutWindowBeforeActivating != 0)
            return;
        QStringList windows;
        for (const QString& id :
             m_Editor.Xdotool({"search", "--onlyvisible", "--classname", "cindervale-editor"}).split('\n')) {
            const QString title = m_Editor.Xdotool({"getwindowname", id});
            if (title.endsWith(FrameTitleEnd))
                windows.prepend(id);
            else if (!title.isEmpty())
                windows.append(id);
        }
        for (const QString& id : windows)
            m_Editor.Xdotool({"windowactivate", id});
    }

    // Some dialogs end only through their buttons, which lie along the bottom edge, the last one at the right.
    void Close(const SWindow& dialog, int attempt) {
        if (attempt % 3 == 0)
            return m_Editor.Press("Escape");
        if (attempt % 3 == 1)
            return m_Editor.Press("alt+F4");
        const int button = (attempt / 3) % ButtonsAlongTheBottom;
        const QPoint point(dialog.Size.width() - ButtonWidth / 2 - button * ButtonWidth, dialog.Size.height() - 20);
        Click(dialog, QRect(point, QSize(1, 1)), "1");
    }

    // Saves under a new name, and opens a file saved before; the waits fail if the editor hangs.
    void Checkpoint() {
        SaveAs();
        if (m_Dice.Chance(50))
            Open(m_Dice.Pick(m_Scenarios + m_Saved));
    }

    void SaveAs() {
        const QString path = m_Editor.HomePath(QString("walk/step %1.kxscn").arg(m_Saved.size()));
        EnterInPicker("alt+f a", "Save As", path);
        m_Saved += path;
    }

    void Open(const QString& path) { EnterInPicker("ctrl+o", "Open", path); }

    // A question on the way to the picker is answered No. One that an earlier key asked can come first and keep the
    // picker away; then the keys are pressed again.
    void EnterInPicker(const QString& keys, const QString& picker, const QString& path) {
        for (int attempt = 0; attempt < PickerAttempts && ActiveWindow().Title != picker; ++attempt) {
            Settle();
            m_Editor.Press(keys);
            QString answered;
            for (QDeadlineTimer frameTime(PickerPatience); !frameTime.hasExpired();) {
                const SWindow window = ActiveWindow();
                if (window.Title == picker ||
                    (!window.Title.isEmpty() && !window.Title.endsWith(FrameTitleEnd) && window.Title != ProductName))
                    break;
                if (window.Title == ProductName) {
                    // A box with no No button is closed by Escape.
                    m_Editor.Press(std::exchange(answered, window.Id) == window.Id ? "Escape" : "alt+n");
                    QThread::msleep(AnswerMilliseconds);
                    frameTime.setRemainingTime(PickerPatience);
                }
                QThread::msleep(SettlingMilliseconds);
            }
        }
        m_Editor.WaitForWindow(picker);
        m_Editor.Press("ctrl+a");
        m_Editor.Type(path);
        m_Editor.Press("Return");
        m_Editor.WaitForFrame(path);
    }

    // Closes whatever is open above the frame, without saving.
    void Settle() {
        QString lastId;
        int tries = 0;
        for (int attempt = 0; attempt < SettlingTries; ++attempt) {
            const SWindow window = ActiveWindow();
            tries = window.Id == lastId ? tries + 1 : 0;
            lastId = window.Id;
            if (window.Title.endsWith(FrameTitleEnd)) {
                m_Editor.Press("Escape"); // a pop-up menu of the side bar
                if (ActiveWindow().Id == window.Id)
                    return;
            } else if (window.Title.isEmpty()) {
                WaitForActiveWindow();
            } else {
                Close(window, tries);
                QThread::msleep(SettlingMilliseconds);
            }
        }
        m_Editor.WaitUntil("the window '" + ActiveWindow().Title + "' to close", [] { return false; });
    }

    SWindow ActiveWindow() const {
        const QStringList lines =
            m_Editor.Xdotool({"getactivewindow", "getwindowname", "getwindowgeometry"}).split('\n');
        if (lines.size() < 4)
            return {};
        const QStringList size = lines[3].section(':', 1).trimmed().split('x');
        return {lines[0], lines[1].section(' ', 1), QSize(size.value(0).toInt(), size.value(1).toInt())};
    }

    static bool IsPicker(const SWindow& window) { return window.Title == "Open" || window.Title == "Save As"; }

    CEditorDriver& m_Editor;
    CDice m_Dice;
    const QStringList m_Scenarios;
    const QStringList m_FrameKeys = FrameKeys();
    QStringList m_Saved;
    QString m_LastWindow;
    int m_SameWindowSteps = 0;
    int m_StepsWithoutWindow = 0;
};

TEST_F(Journey, SurvivesARandomWalk) {
    const QDir game(m_Editor.HomePath("game"));
    CopyGame(QDir(SAMPLE_GAME), game);
    QDir().mkpath(m_Editor.HomePath("walk"));

    // Reports and the manual are "opened" by a stand-in that only notes them.
    const QString bin = m_Editor.HomePath("bin");
    QDir().mkpath(bin);
    QFile opener(bin + "/xdg-open");
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\necho \"$@\" >> \"$HOME/opened\"\n");
    opener.close();
    opener.setPermissions(opener.permissions() | QFile::ExeOwner);
    m_Editor.SetEnvironment("PATH", bin + ':' + qEnvironmentVariable("PATH"));

    m_Editor.Start(game.path());
    m_Editor.WaitForFrame("Untitled");
    QStringList scenarios;
    for (const QFileInfo& file : QDir(game.filePath("Scenarios")).entryInfoList({"*.kxscn"}))
        scenarios += file.filePath();
    ASSERT_FALSE(scenarios.isEmpty());
    CMonkey monkey(m_Editor, EnvironmentNumber("CINDERVALE_MONKEY_SEED", 1), scenarios);
    monkey.Walk(EnvironmentNumber("CINDERVALE_MONKEY_STEPS", DefaultSteps));
    m_Editor.Menu('f', 'x');
    EXPECT_EQ(m_Editor.WaitForExit(), 0);
    for (const char* fault : {"Sanitizer", "runtime error"})
        EXPECT_FALSE(m_Editor.StandardError().contains(fault)) << m_Editor.StandardError().toStdString();

    g_GameFolder = game.path();
    ASSERT_TRUE(LoadGameData());
    for (const QString& path : monkey.SavedFiles()) {
        CScenario scenario;
        EXPECT_TRUE(Succeeded(scenario.Load(path))) << path.toStdString();
    }
}

} // namespace
