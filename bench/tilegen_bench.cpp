// Generating every tile of a map, against loading that map.
#include "bench/maps.h"
#include "bench/ratios.h"
#include "mapview/tilegen/tile_generator.h"

namespace {

void Generate(benchmark::State& state, int32_t side) {
    CScenario scenario = MakeFullMap(side);
    // Carries on from one iteration to the next, so the passes do not repeat the same draws.
    CRandom random;
    for ([[maybe_unused]] auto iteration : state) {
        // Every pass starts from a map without tiles, and the clearing is kept out of the time.
        state.PauseTiming();
        for (SScnHex& hex : scenario.Hexes)
            std::ranges::fill(hex.Tiles, NoTile);
        state.ResumeTiming();
        GenerateTiles(scenario, g_TileSet, random);
    }
}

const SBenchmarks Benchmarks([] {
    for (const int32_t side : {200, 1000})
        AddBenchmark(NameWithSize("GenerateTiles", side), [=](auto& state) { Generate(state, side); });
    AddRatio({"GenerateTiles/200x200", "Load/200x200", 10});
    // There are 25 times as many hexes, so this limit leaves 1.4 times the cost per hex.
    AddRatio({"GenerateTiles/1000x1000", "GenerateTiles/200x200", 35});
});

} // namespace
