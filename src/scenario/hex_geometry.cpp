/*
 * Does the grid arithmetic that takes a loop or a formula, building on StepHex; only the radius
 * search looks at a map's extent.
 */
#include "scenario/hex_geometry.h"

EHexDirection GetDirectionTo(SHexCoord from, SHexCoord to) {
    for (const EHexDirection direction : g_HexDirections)
        if (StepHex(from, direction) == to)
            return direction;
    return NoDirection;
}

int DirectionMaskToIndex(int32_t mask) {
    // East and West, 4 | 64, become bits 0 and 3, so 1 + 8 = 9.
    constexpr std::array BitOrder = {East, SouthEast, SouthWest, West, NorthWest, NorthEast};
    int index = 0;
    for (size_t bit = 0; bit < BitOrder.size(); ++bit)
        index |= (mask & BitOrder[bit]) != 0 ? 1 << bit : 0;
    return index;
}

int HexDistance(SHexCoord a, SHexCoord b) {
    const int rows = std::abs(a.Y - b.Y);
    const int columns = std::abs(a.X - b.X);
    // Changing rows also covers half a column each time; the row's shift decides who gets the odd half.
    const int headStart = a.X < b.X ? (a.Y & 1) : 1 - (a.Y & 1);
    // From (0,0) to (2,1) this gives 1 + 2 = 3, but from (0,1) to (2,2) only 1 + 1 = 2.
    return rows + std::max(0, columns - (headStart + rows) / 2);
}

void GetHexesInRadius(const SHexGrid& grid, SHexCoord centre, int radius, std::vector<SHexCoord>& out, bool margin) {
    for (int ring = 1; ring <= radius; ++ring) {
        SHexCoord hex{centre.X - ring, centre.Y};
        for (const EHexDirection direction : g_HexDirections) {
            for (int step = 0; step < ring; ++step) {
                // Stepping before the test adds the starting corner once, at the ring's end; hexes
                // off the map are walked through but left out.
                hex = StepHex(hex, direction);
                if (grid.Contains(hex, margin))
                    out.push_back(hex);
            }
        }
    }
}
