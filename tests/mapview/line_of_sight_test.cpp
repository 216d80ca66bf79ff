#include "mapview/line_of_sight.h"
#include "tests/support/game_test.h"

namespace {

using LineOfSight = CGameTest;

TEST_F(LineOfSight, MatchesPathsWorkedOutByHand) {
    // Terrain n blocks n percent.
    std::vector<STerrainType> types(100);
    for (int32_t i = 0; i < 100; ++i)
        types[i].LosBlocking = i;

    const struct {
        const char* Name;
        SHexCoord From, To;
        std::vector<std::pair<SHexCoord, int32_t>> Terrain;
        int Expected;
    } cases[] = {
        {"a neighbour", {8, 8}, {9, 8}, {{{9, 8}, 90}}, 0},
        {"too far", {1, 8}, {8, 8}, {}, 100},
        {"straight east, without the ends",
         {8, 8},
         {12, 8},
         {{{8, 8}, 50}, {{9, 8}, 1}, {{10, 8}, 2}, {{11, 8}, 4}, {{12, 8}, 50}},
         7},
        {"straight north-west from an odd row", {8, 9}, {7, 6}, {{{8, 8}, 10}, {{7, 7}, 20}}, 30},
        {"capped", {8, 8}, {5, 8}, {{{7, 8}, 70}, {{6, 8}, 70}}, 100},
        {"between two hexes", {8, 8}, {8, 6}, {{{7, 7}, 10}, {{8, 7}, 25}}, 17},
        {"east, then south-east", {8, 8}, {10, 9}, {{{9, 8}, 1}, {{9, 9}, 2}, {{10, 8}, 40}}, 3},
        {"midway: 121 and 212 averaged",
         {8, 8},
         {11, 10},
         {{{9, 8}, 2}, {{9, 9}, 10}, {{10, 9}, 4}, {{8, 9}, 20}, {{10, 10}, 40}},
         43},
        {"132", {8, 8}, {11, 9}, {{{9, 8}, 1}, {{10, 8}, 4}, {{9, 9}, 16}, {{10, 9}, 30}}, 41},
        {"half off the map", {0, 2}, {0, 0}, {{{0, 1}, 60}}, 30},
        {"a terrain that the table lacks", {8, 8}, {10, 8}, {{{9, 8}, 100}}, 0},
    };
    for (const auto& each : cases) {
        CScenario scenario;
        scenario.New(16, 16);
        for (const auto& [hex, terrain] : each.Terrain)
            scenario.GetHex(hex).Terrain = terrain;
        EXPECT_EQ(GetBlockedLosPercent(scenario, types, each.From, each.To), each.Expected) << each.Name;
    }
}

TEST_F(LineOfSight, CrossesOneHexFewerThanTheDistanceInEveryDirection) {
    CScenario scenario;
    scenario.New(16, 16);
    for (SScnHex& hex : scenario.Hexes)
        hex.Terrain = 0;
    const STerrainType mist[] = {{.LosBlocking = 10}};
    for (const SHexCoord from : {SHexCoord{8, 8}, SHexCoord{7, 7}}) {
        std::vector<SHexCoord> targets;
        GetHexesInRadius(scenario, from, 6, targets);
        for (const SHexCoord to : targets)
            EXPECT_EQ(GetBlockedLosPercent(scenario, mist, from, to), 10 * (HexDistance(from, to) - 1));
    }
}

} // namespace
