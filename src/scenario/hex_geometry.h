// Positions on the hex grid. Hexes are pointy-topped, and odd rows lie half a step further east than even ones.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

struct SHexCoord {
    int32_t X = 0; // column, from the west
    int32_t Y = 0; // row, from the north

    bool operator==(const SHexCoord&) const = default;
};

constexpr SHexCoord NoHex{-1, -1};

// One bit each, so that a mask can name several sides of a hex.
enum EHexDirection : int32_t {
    NoDirection = 0,
    NorthEast = 2,
    East = 4,
    SouthEast = 8,
    SouthWest = 32,
    West = 64,
    NorthWest = 128,
};

// Clockwise: the order of every loop over the directions.
constexpr std::array g_HexDirections = {NorthEast, East, SouthEast, SouthWest, West, NorthWest};

// The direction's position in g_HexDirections, or -1 for any other number.
constexpr int DirectionIndex(int32_t direction) {
    const auto* found = std::find(g_HexDirections.data(), g_HexDirections.data() + 6, direction);
    return found == g_HexDirections.data() + 6 ? -1 : static_cast<int>(found - g_HexDirections.data());
}

constexpr EHexDirection TurnedClockwise(EHexDirection direction, int turns) {
    return g_HexDirections[(DirectionIndex(direction) + turns % 6 + 6) % 6];
}

constexpr EHexDirection Opposite(EHexDirection direction) {
    return TurnedClockwise(direction, 3);
}

// The neighbour, whether or not it lies on the map; NoHex for a number that is no direction.
constexpr SHexCoord StepHex(SHexCoord hex, EHexDirection direction) {
    const int32_t shift = hex.Y & 1;
    switch (direction) {
    case NorthEast:
        return {hex.X + shift, hex.Y - 1};
    case East:
        return {hex.X + 1, hex.Y};
    case SouthEast:
        return {hex.X + shift, hex.Y + 1};
    case SouthWest:
        return {hex.X + shift - 1, hex.Y + 1};
    case West:
        return {hex.X - 1, hex.Y};
    case NorthWest:
        return {hex.X + shift - 1, hex.Y - 1};
    default:
        return NoHex;
    }
}

// NoDirection unless the two are neighbours.
EHexDirection GetDirectionTo(SHexCoord from, SHexCoord to);

// Packs a mask into 0..63: east is bit 0, and the others follow clockwise.
int DirectionMaskToIndex(int32_t mask);

// The fewest steps from one hex to the other.
int HexDistance(SHexCoord a, SHexCoord b);

// The extent of a map, whose hexes are stored row by row.
struct SHexGrid {
    int32_t Width = 0;
    int32_t Height = 0;

    // With `margin`, the outermost ring counts as outside.
    constexpr bool Contains(SHexCoord hex, bool margin = false) const {
        const int32_t edge = margin ? 1 : 0;
        return hex.X >= edge && hex.X < Width - edge && hex.Y >= edge && hex.Y < Height - edge;
    }
    constexpr int64_t HexCount() const { return int64_t{Width} * Height; }
    constexpr int64_t IndexOf(SHexCoord hex) const { return int64_t{hex.Y} * Width + hex.X; }
    constexpr SHexCoord CoordOf(int64_t index) const {
        return {static_cast<int32_t>(index % Width), static_cast<int32_t>(index / Width)};
    }

    bool operator==(const SHexGrid&) const = default;
};

// NoHex if the neighbour lies outside the map.
constexpr SHexCoord GetNeighbourHex(const SHexGrid& grid, SHexCoord hex, EHexDirection direction, bool margin = false) {
    const SHexCoord neighbour = StepHex(hex, direction);
    return grid.Contains(neighbour, margin) ? neighbour : NoHex;
}

// Appends the map's hexes around the centre, ring by ring. Each ring runs clockwise and ends with its west corner.
void GetHexesInRadius(const SHexGrid& grid, SHexCoord centre, int radius, std::vector<SHexCoord>& out,
                      bool margin = false);
