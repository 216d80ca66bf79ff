// Runs the benchmarks on the sample game, without a display and away from the user's settings and documents.
#include "bench/launch.h"
#include "bench/maps.h"
#include "bench/ratios.h"
#include "core/data_paths.h"
#include "platform/large_buffer.h"
#include "shell/game_data.h"

#include <QApplication>

int main(int argc, char** argv) {
    ServeLaunch(argc, argv);
    PreferLargePagesForHeap(); // as the editor does
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, ScratchPath("").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);

    g_GameFolder = SAMPLE_GAME;
    if (!LoadGameData())
        return 1;

    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
