/*
 * Checks the hex functions against lists written out for a 12 by 12 grid and against each other.
 * Odd rows lie half a hex further right than even ones, so the neighbours of 5,4 and 5,5 have
 * different offsets and both are tested. The rings from Around then serve as the measure for
 * HexDistance.
 */
#include "scenario/hex_geometry.h"

#include <gtest/gtest.h>

using Hexes = std::vector<SHexCoord>;

namespace {

constexpr SHexGrid Grid{12, 12};

Hexes Around(SHexCoord centre, int radius, bool margin = false) {
    Hexes hexes;
    GetHexesInRadius(Grid, centre, radius, hexes, margin);
    return hexes;
}

} // namespace

TEST(HexGeometry, RingsRunClockwiseAndSkipWhatLiesOutside) {
    EXPECT_EQ(Around({5, 5}, 1), (Hexes{{5, 4}, {6, 4}, {6, 5}, {6, 6}, {5, 6}, {4, 5}}));
    // Each ring starts just after its west corner and ends on it, so ring 2 runs from 3,3 round to
    // 3,4.
    EXPECT_EQ(Around({5, 4}, 2), (Hexes{{4, 3},
                                        {5, 3},
                                        {6, 4},
                                        {5, 5},
                                        {4, 5},
                                        {4, 4},
                                        {3, 3},
                                        {4, 2},
                                        {5, 2},
                                        {6, 2},
                                        {6, 3},
                                        {7, 4},
                                        {6, 5},
                                        {6, 6},
                                        {5, 6},
                                        {4, 6},
                                        {3, 5},
                                        {3, 4}}));
    EXPECT_EQ(Around({0, 0}, 1), (Hexes{{1, 0}, {0, 1}}));
    // The margin leaves out border hexes too, here 11,10 and 10,11.
    EXPECT_EQ(Around({11, 11}, 1, /*margin=*/true), Hexes{});
    EXPECT_EQ(Around({5, 5}, 0), Hexes{});
}

TEST(HexGeometry, DistanceCountsTheRingsBetweenTwoHexes) {
    for (const SHexCoord centre : Hexes{{0, 0}, {5, 4}, {6, 7}, {11, 11}}) {
        // Opposite corners are at most 17 apart, so radius 20 reaches the whole grid.
        const Hexes all = Around(centre, 20);
        ASSERT_EQ(std::ssize(all), Grid.HexCount() - 1);
        // A smaller radius gives the start of the same list, so i runs on through just the hexes
        // that each ring adds.
        for (int ring = 1, i = 0; ring <= 20; ++ring)
            for (const auto end = std::ssize(Around(centre, ring)); i < end; ++i)
                EXPECT_EQ(std::pair(HexDistance(centre, all[i]), HexDistance(all[i], centre)), std::pair(ring, ring));
    }
}

TEST(HexGeometry, DirectionsAndStepsAgree) {
    // Row -1 counts as odd, although -1 % 2 is -1 in C++.
    for (const SHexCoord hex : Hexes{{5, 4}, {5, 5}, {0, -1}})
        for (const EHexDirection direction : g_HexDirections)
            EXPECT_EQ(GetDirectionTo(StepHex(hex, direction), hex), Opposite(direction));
    EXPECT_EQ(GetDirectionTo({5, 4}, {5, 5}), 8);
    EXPECT_EQ(GetDirectionTo({5, 4}, {7, 4}), NoDirection);
    // Six steps are a full turn, so -7 is one step back.
    EXPECT_EQ(TurnedClockwise(NorthEast, -7), NorthWest);
    EXPECT_EQ(GetNeighbourHex(Grid, {0, 0}, SouthWest), NoHex);
    EXPECT_EQ(GetNeighbourHex(Grid, {5, 5}, EHexDirection{16}), NoHex);
}

TEST(HexGeometry, MasksPackClockwiseFromTheEast) {
    // Bits 1 and 16 are no directions and are ignored, so 17 gives 0, and 254 has all six
    // directions and gives 63.
    const std::pair<int, int> cases[] = {{4, 1}, {8, 2}, {32, 4}, {64, 8}, {128, 16}, {2, 32}, {17, 0}, {254, 63}};
    for (const auto& [mask, index] : cases)
        EXPECT_EQ(DirectionMaskToIndex(mask), index);
}
