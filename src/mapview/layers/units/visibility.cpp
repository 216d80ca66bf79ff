/*
 * Marks the hexes that one side's units spot in a flat array, one row of the range after another.
 */
#include "mapview/layers/units/visibility.h"

// The index just past the last row is the number of hexes: for X from 2 to 5 and Y from 1 to 3,
// ends excluded, (3 - 1) * 3 + 0 = 6. IndexOf reads m_Range, which must therefore be declared
// before m_Visible.
CVisibility::CVisibility(const CScenario& scenario, const CUnitTypeIndex& types, int32_t side, const SHexRange& range)
    : m_Range(range), m_Visible(IndexOf({range.First.X, range.End.Y})) {
    // A unit outside the range may see into it, but from no farther than the longest spotting.
    range.Grown(types.LongestSpotting(), scenario).ForEach([&](SHexCoord hex) {
        for (const auto& unit : scenario.GetHex(hex).Units)
            if (const SUnitType* type = unit && unit->Side == side ? types.FindById(unit->Type) : nullptr)
                Reveal(hex, type->Spotting, scenario);
    });
}

void CVisibility::Reveal(SHexCoord centre, int32_t radius, const SHexGrid& grid) {
    const SHexRange own{centre, {centre.X + 1, centre.Y + 1}};
    own.Grown(radius, grid).Within(m_Range).ForEach([&](SHexCoord hex) {
        // The grown range is a box; this test cuts it down to the hexes within the radius.
        if (HexDistance(hex, centre) <= radius)
            m_Visible[IndexOf(hex)] = true;
    });
}

size_t CVisibility::IndexOf(SHexCoord hex) const {
    return static_cast<size_t>(hex.Y - m_Range.First.Y) * (m_Range.End.X - m_Range.First.X) + (hex.X - m_Range.First.X);
}
