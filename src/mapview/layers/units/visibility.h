// CVisibility: which hexes of a range a side's units can see. Only the units near the range are looked at.
#pragma once

#include "mapview/canvas/hex_layout.h"
#include "mapview/layers/units/unit_type_index.h"
#include "scenario/scenario.h"

class CVisibility {
public:
    CVisibility(const CScenario& scenario, const CUnitTypeIndex& types, int32_t side, const SHexRange& range);

    // The hex lies in the range.
    bool IsVisible(SHexCoord hex) const { return m_Visible[IndexOf(hex)]; }

private:
    void Reveal(SHexCoord centre, int32_t radius, const SHexGrid& grid);
    size_t IndexOf(SHexCoord hex) const;

    SHexRange m_Range;
    std::vector<bool> m_Visible;
};
