/*
 * Fills small random mazes with FloodFill and compares each with the result of a plain recursive
 * fill.
 */
#include "platform/random.h"
#include "scenario/flood_fill.h"
#include "tests/support/game_test.h"

namespace {

using FloodFillTest = CGameTest;

// Changes the hex before it visits the neighbours, so that a painted hex no longer matches and the
// recursion ends. This needs from and to to differ.
void FillByNeighbours(CScenario& scenario, SHexCoord hex, int32_t from, int32_t to) {
    if (!scenario.Contains(hex) || scenario.GetHex(hex).Elevation != from)
        return;
    scenario.GetHex(hex).Elevation = to;
    for (const EHexDirection direction : g_HexDirections)
        FillByNeighbours(scenario, StepHex(hex, direction), from, to);
}

TEST_F(FloodFillTest, ReachesExactlyTheLinkedHexesOfRandomMazesOnceEach) {
    for (int round = 0; round < 200; ++round) {
        CScenario scenario;
        scenario.New(1 + g_Random.Next() % 12, 1 + g_Random.Next() % 12);
        // Elevations are 0 or 10, so a painted hex has 1 or 11 and keeps its value of Elevation /
        // 10. A second visit would make it 2 or 12 and fail the comparison.
        for (SScnHex& hex : scenario.Hexes)
            hex.Elevation = g_Random.Next() % 2 * 10;
        const SHexCoord start = scenario.CoordOf(g_Random.Next() % scenario.HexCount());
        const int32_t level = scenario.GetHex(start).Elevation;
        CScenario expected = scenario;
        FillByNeighbours(expected, start, level, level + 1);

        // Painted hexes still belong, as they do when a fill writes another field than it follows.
        FloodFill(
            scenario, start, [&](const SScnHex& hex) { return hex.Elevation / 10 == level / 10; },
            [](SScnHex& hex) { return ++hex.Elevation != 0; });
        ASSERT_TRUE(scenario == expected) << round;
    }
}

} // namespace
