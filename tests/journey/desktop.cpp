/*
 * Builds a private X desktop and works it through command line tools. The constructor starts the
 * server, learns its display number, and only then starts the window manager, which needs that
 * number. Launch gives programs their environment and folder; Run uses it for short commands, and
 * the keys, clicks and window queries go through Run. Waiting is done by polling, and a wait that
 * runs out throws.
 */
#include "tests/journey/desktop.h"

#include "platform/safe_replace.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>

namespace {

// Enough for a busy machine under the sanitizers.
constexpr std::chrono::seconds Patience(60);
constexpr int PollMilliseconds = 10;

// Where the server keeps its picture.
constexpr const char* ScreenFile = "Xvfb_screen0";

constexpr const char* LeakListFile = "known-leaks";

} // namespace

CDesktop::CDesktop() {
    // The D-Bus library loses a block when it finds no session bus.
    EXPECT_TRUE(ReplaceFile(HomePath(LeakListFile), "leak:libdbus-1.so\n"));

    // With -displayfd the server picks a free display itself and writes its number to standard
    // output. With -fbdir it keeps the screen in a file in the home folder, which SaveScreenshot
    // copies.
    Launch(m_Server, "Xvfb",
           {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-dpi", "96", "-nolisten", "tcp", "-noreset", "-fbdir",
            m_Home.path()});
    WaitUntil("the X server", [this] { return m_Server.waitForReadyRead(PollMilliseconds) && m_Server.canReadLine(); });
    // A line "7" becomes ":7". Until here m_Display is empty, which does no harm to the server.
    m_Display = ':' + m_Server.readLine().trimmed();

    // The startup command runs in the home folder once the window manager is up, so the file it
    // makes is the sign to wait for.
    Launch(m_WindowManager, "openbox", {"--sm-disable", "--startup", "touch managed"});
    WaitUntil("the window manager", [this] { return QFile::exists(HomePath("managed")); });
}

CDesktop::~CDesktop() {
    m_WindowManager.kill();
    m_WindowManager.waitForFinished();
    m_Server.terminate(); // lets it remove its socket
    m_Server.waitForFinished();
}

void CDesktop::Launch(QProcess& process, const QString& program, const QStringList& arguments) const {
    // Starts out empty, so of the caller's environment only PATH gets through.
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("LANG", "C.UTF-8");
    environment.insert("DISPLAY", m_Display);
    environment.insert("LSAN_OPTIONS", "suppressions=" + HomePath(LeakListFile));
    for (const char* variable : {"HOME", "XDG_RUNTIME_DIR"})
        environment.insert(variable, m_Home.path());
    environment.insert(m_Environment);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_Home.path());
    // Runs in the child before the program starts. The kernel then ends the child when its parent
    // dies, even if no destructor runs.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error("Could not start " + program.toStdString());
}

void CDesktop::WaitUntil(const QString& what, const std::function<bool()>& condition) const {
    // The condition is tried before the first sleep, so one that already holds costs no delay.
    for (const QDeadlineTimer deadline(Patience); !condition(); QThread::msleep(PollMilliseconds))
        if (deadline.hasExpired())
            throw std::runtime_error(("Waited in vain for " + what + "; see " + SaveScreenshot()).toStdString());
}

void CDesktop::WaitForWindow(const QString& title) const {
    WaitUntil("the window '" + title + "'", [&] { return Xdotool({"getactivewindow", "getwindowname"}) == title; });
}

void CDesktop::Press(const QString& keys) const {
    Xdotool(QStringList{"key"} + keys.split(' '));
}

void CDesktop::Type(const QString& text) const {
    // After "--" a text that begins with a hyphen is typed rather than taken as an option.
    Xdotool({"type", "--", text});
}

void CDesktop::MoveMouse(QPoint point) const {
    // "%1" is xdotool's name for the window that getactivewindow has just found.
    Xdotool({"getactivewindow", "mousemove", "--window", "%1", QString::number(point.x()), QString::number(point.y())});
}

void CDesktop::CloseActiveWindow() const {
    Run("wmctrl", {"-i", "-c", ActiveWindow()});
}

// The exit code is not looked at. A command that fails without output gives an empty text, which
// WaitForWindow takes as not there yet.
QString CDesktop::Run(const QString& program, const QStringList& arguments) const {
    QProcess tool;
    Launch(tool, program, arguments);
    tool.waitForFinished();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

QString CDesktop::SaveScreenshot() const {
    const QString test = testing::UnitTest::GetInstance()->current_test_info()->name();
    const QString path = QFileInfo(EDITOR_PROGRAM).dir().filePath(test + ".xwd");
    // QFile::copy does not overwrite, so a picture from an earlier run has to go first.
    QFile::remove(path);
    QFile::copy(HomePath(ScreenFile), path);
    return path;
}
