// SHexLayout: where hexes lie in pixels at 100 %, counted from the map's top-left corner.
#pragma once

#include "scenario/hex_geometry.h"

#include <QPolygon>
#include <QRect>

class CTileSet;

// A block of hexes; the ends are exclusive.
struct SHexRange {
    SHexCoord First;
    SHexCoord End;

    // With `margin` more hexes on every side, as far as the map reaches.
    SHexRange Grown(int margin, const SHexGrid& grid) const;

    SHexRange Within(const SHexRange& other) const;

    // Row by row, from the north-west.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (int32_t y = First.Y; y < End.Y; ++y)
            for (int32_t x = First.X; x < End.X; ++x)
                visit(SHexCoord{x, y});
    }
};

struct SHexLayout {
    // A size that the tile set lacks counts as one pixel.
    static SHexLayout Of(const CTileSet& tileSet);

    int Width = 1;
    int Height = 1;
    int StepX = 1;
    int StepY = 1;

    QSize BoxSize() const { return {Width, Height}; }

    // The top-left corner of the hex's box.
    QPoint BoxOrigin(SHexCoord hex) const { return {hex.X * StepX + (hex.Y & 1) * (StepX / 2), hex.Y * StepY}; }

    // Clockwise from the top, within the box. Side i of g_HexDirections runs from corner i to the next.
    QPolygon Corners() const;

    QSize MapSize(const SHexGrid& grid) const;

    // The hexes that may draw into an area.
    SHexRange HexesNear(const QRect& area, const SHexGrid& grid) const;

    // The hex under a pixel of the map as it is shown at a zoom divisor. It may lie outside the map.
    SHexCoord HexAt(QPoint pixel, int zoom) const;

    bool operator==(const SHexLayout&) const = default;
};
