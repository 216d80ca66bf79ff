// CUnitPainter: draws the fog, the units and the selection mark of the hexes of one range.
#pragma once

#include "mapview/canvas/map_canvas.h"
#include "mapview/layers/units/unit_icon_cache.h"
#include "mapview/layers/units/visibility.h"

#include <optional>

// The pictures that a painter of the range would draw, or most of them; so that they can be decoded together.
void ListUnitPictures(CUnitIconCache& icons, const SHexRange& range, std::vector<const CSpriteImage*>& pictures);

class CUnitPainter {
public:
    CUnitPainter(CUnitIconCache& icons, const SHexRange& range);

    void DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) const;

private:
    void DrawUnit(CMapCanvas& canvas, QPoint box, const SScnHex& hex, int slot) const;
    void DrawStrength(CMapCanvas& canvas, QPoint box, const SScnUnit& unit) const;

    CUnitIconCache& m_Icons;
    CUnitTypeIndex m_Types{g_UnitTypes};
    std::optional<CVisibility> m_Visibility; // only under fog of war
};
