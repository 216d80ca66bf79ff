#include "mapview/tilegen/tile_generator.h"

#include "mapview/tilegen/passes.h"

SGenerationResult GenerateTiles(CScenario& scenario, const CTileSet& tileSet, CRandom& random,
                                std::optional<int32_t> onlyLayer) {
    CGenerationRun run(scenario, tileSet, random, onlyLayer);
    CLinePass lines(run);
    CPeakPass peaks(run);

    // Each pass is meant to finish the map before the next begins. Those that read no other hex's tiles can share a
    // sweep with the same result, as long as only one of them draws random numbers.
    run.ForEachHex([&](const SSite& site) {
        PlaceGround(run, site);
        PlaceMergesAndCoasts(run, site);
    });
    run.ForEachHex([&](const SSite& site) { PlaceOverlay(run, site); });
    run.ForEachHex([&](const SSite& site) {
        lines.Place(site);
        PlaceRiversAndRoads(run, site);
        peaks.Consider(site);
    });
    peaks.Place();
    return run.Result();
}
