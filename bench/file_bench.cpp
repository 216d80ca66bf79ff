// Loading and saving, against moving the same bytes without looking at them.
#include "bench/maps.h"
#include "bench/ratios.h"
#include "platform/safe_replace.h"

#include <QFile>

namespace {

// qFatal ends the process, so a load or save that fails early cannot pass for a fast one.
void Check(const CStatus& status) {
    if (!status)
        qFatal("%s", qPrintable(status.Reason()));
}

void ReadAndWriteBytes(benchmark::State& state, int32_t side) {
    // The map is made and saved before the loop, so only the first call for a size pays for it,
    // and outside the timing.
    const QString path = SavedFullMap(side);
    for ([[maybe_unused]] auto iteration : state) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            Check(ReplaceFile(ScratchPath("bytes"), file.readAll()));
    }
}

void Load(benchmark::State& state, int32_t side, bool thenSave) {
    const QString path = SavedFullMap(side);
    // The scenario outlives the iterations, so each load after the first replaces a document that
    // is already full.
    CScenario scenario;
    for ([[maybe_unused]] auto iteration : state) {
        Check(scenario.Load(path));
        if (thenSave)
            Check(scenario.Save(ScratchPath("saved.kxscn")));
    }
}

const SBenchmarks Benchmarks([] {
    for (const int32_t side : {200, 1000}) {
        AddBenchmark(NameWithSize("ReadAndWriteBytes", side), [=](auto& state) { ReadAndWriteBytes(state, side); });
        AddBenchmark(NameWithSize("Load", side), [=](auto& state) { Load(state, side, /*thenSave=*/false); });
        AddBenchmark(NameWithSize("LoadAndSave", side), [=](auto& state) { Load(state, side, /*thenSave=*/true); });
    }
    AddRatio({"LoadAndSave/200x200", "ReadAndWriteBytes/200x200", 10});
    // The larger map has 25 times as many hexes, so a limit of 35 allows 1.4 times the cost per
    // hex.
    AddRatio({"LoadAndSave/1000x1000", "LoadAndSave/200x200", 35});
});

} // namespace
