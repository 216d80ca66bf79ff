/*
 * Draws the hexes' outlines and the dotted boundary onto the canvas, in the coordinates of the
 * full-scale map. The outlines are stamps, placed hex by hex, and the boundary is four lines of
 * small filled rectangles.
 */
#include "mapview/map_guides.h"

#include <QPainter>

namespace {

constexpr QRgb BorderColour = qRgb(200, 200, 200);
constexpr QRgb BoundaryColour = qRgb(255, 0, 0);
constexpr int DotLength = 3;

// A side that two hexes share is drawn by one of them only: reduced, a second coat would make it stronger.
int32_t SidesToDraw(const SHexLayout& layout, SHexCoord hex, const SHexGrid& grid) {
    // If columns are exactly one width apart, neighbours share their sides. A hex then leaves its
    // east side to the eastern neighbour, which draws it as its west side, and draws it itself
    // only at the map's edge. Otherwise each hex draws all six.
    const bool sidesCoincide = layout.StepX == layout.Width;
    int32_t sides = West | NorthWest | NorthEast;
    for (const EHexDirection side : {East, SouthEast, SouthWest})
        if (!sidesCoincide || !grid.Contains(StepHex(hex, side)))
            sides |= side;
    return sides;
}

void DrawSides(QPainter& painter, const QPolygon& corners, int32_t sides) {
    painter.setPen(QColor(BorderColour));
    // Side i runs from corner i to the next, so the corners must come in the order of
    // g_HexDirections.
    for (int i = 0; i < corners.size(); ++i)
        if (sides & g_HexDirections[i])
            painter.drawLine(corners[i], corners[(i + 1) % corners.size()]);
}

// The line is one pixel thick. Its dots count from its start, so that they stay put when the map scrolls.
void DrawDots(CMapCanvas& canvas, const QRect& line, QPoint direction) {
    const QRect visible = line & canvas.FullScaleArea();
    if (visible.isEmpty())
        return;
    // The pattern repeats every 6 pixels, 3 drawn and 3 left out. If 10 pixels of the line are out
    // of view, 10 % 6 = 4, so the first dot starts 4 pixels back, at pixel 6 of the line, and the
    // next at 12.
    const int skipped = (visible.topLeft() - line.topLeft()).manhattanLength();
    const QPoint first = visible.topLeft() - direction * (skipped % (2 * DotLength));
    for (QRect dot(first, first + direction * (DotLength - 1));
         dot.left() <= visible.right() && dot.top() <= visible.bottom(); dot.translate(direction * 2 * DotLength))
        canvas.Fill(dot & line, BoundaryColour);
}

} // namespace

void DrawHexBorders(CMapCanvas& canvas, const SHexRange& range, const SHexGrid& grid) {
    const SHexLayout& layout = canvas.Layout();
    const QPolygon corners = layout.Corners();
    const QRect bounds = corners.boundingRect();
    range.ForEach([&](SHexCoord hex) {
        const int32_t sides = SidesToDraw(layout, hex, grid);
        canvas.DrawStamp({{&BorderColour, sides}, bounds}, layout.BoxOrigin(hex),
                         [&](QPainter& painter) { DrawSides(painter, corners, sides); });
    });
}

void DrawBoundary(CMapCanvas& canvas, const QRect& boundary) {
    // Taking margins off a very small map can leave a negative size, which is turned round here.
    const QRect box = boundary.normalized();
    for (const int y : {box.top(), box.bottom()})
        DrawDots(canvas, {box.left(), y, box.width(), 1}, {1, 0});
    for (const int x : {box.left(), box.right()})
        DrawDots(canvas, {x, box.top(), 1, box.height()}, {0, 1});
}
