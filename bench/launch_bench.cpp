// From launch to the first painted window, against a Qt program that shows an empty one.
#include "bench/launch.h"
#include "bench/maps.h"
#include "bench/ratios.h"
#include "mapview/tilegen/tile_generator.h"
#include "shell/start_up.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

#include <cstdio>

namespace {

// Launch passes one of these switches to the new process, and ServeLaunch looks for the same text
// there as the first argument.
constexpr const char* EditorSwitch = "--launch-editor";
constexpr const char* EmptySwitch = "--launch-empty";

// Linux tells; elsewhere this gives 0.
int PeakMebibytes() {
    // VmHWM is the peak resident memory in kB, so a line with 153600 gives 150. If the file cannot
    // be opened the text is empty, nothing matches, and toInt turns the empty capture into 0.
    QFile status("/proc/self/status");
    const QString text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(text).captured(1).toInt() / 1024;
}

class CExitAfterPaint : public QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        // The filter sees the event before the widget does. The timer with no delay puts the exit
        // off until control is back in the event loop, and returning false lets the painting go
        // ahead.
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, Exit);
        return false;
    }

    static void Exit() {
        std::printf("%d", PeakMebibytes());
        // _Exit does not flush the stdio buffers, so without this the number might never reach the
        // waiting parent.
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    }
};

void MakeLastOpenMap() {
    CScenario scenario = MakeFullMap(200);
    // MakeFullMap picks tiles at random. They are wiped and generated anew, so that the saved map
    // holds the generator's choice.
    for (SScnHex& hex : scenario.Hexes)
        std::ranges::fill(hex.Tiles, NoTile);
    GenerateTiles(scenario, g_TileSet, g_Random);
    if (!scenario.Save(ScratchPath("last.kxscn")))
        qFatal("Could not save a map to reopen");
    QSettings("Tollbridge", "Cindervale").setValue("Editor/LastOpenMap", ScratchPath("last.kxscn"));
}

void Launch(benchmark::State& state, const char* what) {
    MakeLastOpenMap();
    // A real display is used if there is one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // main sets QT_QPA_PLATFORM to offscreen for this process, and the child would inherit that.
    if (environment.contains("DISPLAY"))
        environment.remove("QT_QPA_PLATFORM");
    for ([[maybe_unused]] auto iteration : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QApplication::applicationFilePath(), {what});
        // The child prints nothing until a window has been painted, so its first output marks the
        // end of the launch. No output within Qt's default wait ends the whole run.
        if (!program.waitForReadyRead())
            qFatal("No window was painted");
        // Reading the peak memory and waiting for the child to end are no part of the launch, so
        // the clock stands still for them.
        state.PauseTiming();
        state.counters["PeakMiB"] = program.readAll().toInt();
        program.waitForFinished();
        state.ResumeTiming();
    }
}

const SBenchmarks Benchmarks([] {
    AddBenchmark("LaunchEmptyWindow", [](auto& state) { Launch(state, EmptySwitch); });
    AddBenchmark("LaunchEditor/200x200", [](auto& state) { Launch(state, EditorSwitch); });
    AddRatio({"LaunchEditor/200x200", "LaunchEmptyWindow", 5});
});

} // namespace

// This has to run before main makes its own QApplication, since a process may have only one at a
// time. With either switch it does not return.
void ServeLaunch(int& argc, char** argv) {
    const QByteArray what = argc > 1 ? argv[1] : "";
    if (what != EditorSwitch && what != EmptySwitch)
        return;
    QApplication application(argc, argv);
    CExitAfterPaint exit;
    application.installEventFilter(&exit);
    if (what == EditorSwitch)
        std::exit(RunEditor({"/game", SAMPLE_GAME}));
    QMainWindow window;
    window.show();
    std::exit(QApplication::exec());
}
