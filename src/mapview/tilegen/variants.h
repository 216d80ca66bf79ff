// Which tile of a block of variants fits the sides through which something enters and leaves a hex.
#pragma once

#include "gamedata/terrain_codes.h"
#include "scenario/hex_geometry.h"

#include <optional>
#include <span>

// What the names of composite tiles call each feature type. Trails have no word.
inline constexpr std::array<const char*, Feature::Count> FeatureWords = {
    "major",        "minor",        "majortoxic", "minortoxic", "majorlava", "minorlava",
    "majorthermal", "minorthermal", "majorroad",  "minorroad",  "",          "monorail"};

struct SLineVariant {
    int32_t Sides;
    int Variant;
};

// Roads and trenches. Here and below, a line that ends in a hex is drawn straight through it.
inline constexpr SLineVariant RoadVariants[] = {
    {SouthWest | East, 0},      {West | East, 1},           {West, 1},      {East, 1},      {NorthWest | East, 2},
    {West | SouthEast, 3},      {NorthWest | SouthEast, 4}, {SouthEast, 4}, {NorthWest, 4}, {SouthEast | NorthEast, 5},
    {NorthWest | SouthWest, 6}, {SouthWest | NorthEast, 7}, {SouthWest, 7}, {NorthEast, 7}, {West | NorthEast, 8},
};

inline constexpr SLineVariant RiverVariants[] = {
    {SouthEast | East, 0},
    {SouthWest | East, 1},
    {West | East, 2},
    {West, 2},
    {East, 2},
    {NorthWest | East, 3},
    {East | NorthEast, 4},
    {SouthWest | SouthEast, 5},
    {West | SouthEast, 6},
    {NorthWest | SouthEast, 7},
    {NorthWest, 7},
    {SouthEast, 7},
    {SouthEast | NorthEast, 8},
    {West | SouthWest, 9},
    {NorthWest | SouthWest, 10},
    {SouthWest | NorthEast, 11},
    {NorthEast, 11},
    {SouthWest, 11},
    {NorthWest | West, 12},
    {West | NorthEast, 13},
    {NorthWest | NorthEast, 14},
    {NorthWest | SouthEast | NorthEast, 15},
    {NorthWest | SouthWest | East, 16},
};

// The three straight variants from west to east are chosen at random.
inline constexpr SLineVariant WallVariants[] = {
    {West | East, 0},
    {West | East, 1},
    {West | East, 2},
    {East, 2},
    {West, 2},
    {NorthWest | East, 3},
    {NorthWest | SouthEast, 4},
    {SouthEast, 4},
    {NorthWest, 4},
    {SouthWest | NorthEast, 5},
    {SouthWest, 5},
    {NorthEast, 5},
    {West | NorthEast, 6},
    {West | SouthEast, 7},
    {SouthWest | East, 8},
};

constexpr std::optional<int> VariantFor(std::span<const SLineVariant> variants, int32_t sides) {
    for (const SLineVariant& row : variants)
        if (row.Sides == sides)
            return row.Variant;
    return std::nullopt;
}

// The shapes of cliffs and slopes, in the order in which they are tried. A shape's position is its variant among the
// slopes. Some cliffs come in two variants, of which only the first is ever generated.
struct SSlopeShape {
    int32_t Need; // the line goes on through all of these sides
    int32_t High; // and a neighbour on one of these, if any are given, is higher
    int CliffVariant;
};

inline constexpr SSlopeShape SlopeShapes[] = {
    {West | East, NorthWest | NorthEast, 0},
    {NorthWest | East, NorthEast, 2},
    {NorthWest | SouthEast, East | NorthEast, 4},
    {SouthEast | NorthEast, East, 6},
    {SouthWest | NorthEast, SouthEast | East, 7},
    {SouthWest | East, SouthEast, 8},
    {West | East, SouthWest | SouthEast, 9},
    {West | SouthEast, SouthWest, 10},
    {NorthWest | SouthEast, West | SouthWest, 11},
    {NorthWest | SouthWest, West, 12},
    {SouthWest | NorthEast, NorthWest | West, 13},
    {West | NorthEast, NorthWest, 15},
    {West | SouthEast, NorthWest | East | NorthEast, 17},
    {SouthWest | East, NorthWest | West | NorthEast, 18},
    {NorthWest | East, West | SouthWest | SouthEast, 19},
    {West | NorthEast, SouthWest | SouthEast | East, 20},
    {NorthWest | NorthEast, NoDirection, 21},
    {SouthWest | SouthEast, NoDirection, 22},
};

// Merges and coasts come in blocks of 63, numbered by the sides that do not border the other ground.
inline int EdgeVariant(int32_t borderingSides) {
    return DirectionMaskToIndex(~borderingSides);
}
