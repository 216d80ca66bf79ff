/*
 * Converts between hexes and pixels on a map whose odd rows are shifted right by half a step.
 * Sizes and ranges are worked out at full scale in whole numbers, while HexAt works in fractions
 * at the zoom shown.
 */
#include "mapview/canvas/hex_layout.h"

#include "gamedata/tile_set.h"

#include <cmath>

namespace {

// Leaves room to add and subtract positions. Only a file with a freak size has more.
constexpr int64_t MaxMapPixels = 1 << 28;

// Callers calculate in 64 bits and narrow only here, after clamping, so large values cannot wrap.
int32_t Limited(int64_t value, int64_t end) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, end));
}

} // namespace

SHexRange SHexRange::Grown(int margin, const SHexGrid& grid) const {
    return {{Limited(int64_t{First.X} - margin, grid.Width), Limited(int64_t{First.Y} - margin, grid.Height)},
            {Limited(int64_t{End.X} + margin, grid.Width), Limited(int64_t{End.Y} + margin, grid.Height)}};
}

// Blocks that do not meet give an End before First, and ForEach then visits nothing.
SHexRange SHexRange::Within(const SHexRange& other) const {
    return {{std::max(First.X, other.First.X), std::max(First.Y, other.First.Y)},
            {std::min(End.X, other.End.X), std::min(End.Y, other.End.Y)}};
}

SHexLayout SHexLayout::Of(const CTileSet& tileSet) {
    return {std::max(tileSet.HexWidth, 1), std::max(tileSet.HexHeight, 1), std::max(tileSet.HexStepX, 1),
            std::max(tileSet.HexStepY, 1)};
}

QPolygon SHexLayout::Corners() const {
    return QList<QPoint>{{Width / 2, 0}, {Width, Height - StepY}, {Width, StepY}, {Width / 2, Height},
                         {0, StepY},     {0, Height - StepY}};
}

QSize SHexLayout::MapSize(const SHexGrid& grid) const {
    // The extra half step is for the shifted rows: 10 hexes at a StepX of 32 give 21 * 32 / 2 =
    // 336 pixels.
    return {Limited((2 * int64_t{grid.Width} + 1) * StepX / 2, MaxMapPixels),
            Limited((int64_t{grid.Height} - 1) * StepY + Height, MaxMapPixels)};
}

SHexRange SHexLayout::HexesNear(const QRect& area, const SHexGrid& grid) const {
    const SHexRange under{{area.left() / StepX, area.top() / StepY},
                          {area.right() / StepX + 1, area.bottom() / StepY + 1}};
    // The margin catches shifted and overlapping hexes. With a StepX of 32, pixel 40 divides to
    // column 1, but in an odd row it lies in column 0.
    return under.Grown(1, grid);
}

SHexCoord SHexLayout::HexAt(QPoint pixel, int zoom) const {
    const double column = static_cast<double>(Width) / zoom;
    const double quarter = static_cast<double>(Height) / zoom * 0.25;
    const double half = 0.5 * column;
    const double band = 3.0 * quarter;
    const double slope = quarter / half;

    const auto x = static_cast<int32_t>(std::floor(pixel.x() / column));
    // Rounding down, not towards zero, gives pixels left of or above the map negative hexes.
    const auto y = static_cast<int32_t>(std::floor(pixel.y() / band));
    const double inX = std::round(pixel.x() - x * column);
    const double inY = std::round(pixel.y() - y * band);

    // In the top quarter of each band, its hexes interlock with those of the row above.
    if ((y & 1) == 0) {
        // For a hex of 32 by 32 at zoom 1, `quarter` is 8, `band` 24 and `slope` 0.5. Pixel (36,
        // 50) gives x 1, y 2, inX 4 and inY 2. As 2 < 8 - 2, it lies above the left slanting edge
        // and belongs to hex (0, 1).
        if (inY < quarter - inX * slope)
            return {x - 1, y - 1};
        return {x, inY < inX * slope - quarter ? y - 1 : y};
    }
    // In an odd row the boundary between two hexes runs through the middle of the column, so the
    // left half belongs to the hex before, x - 1, unless it lies above the edge.
    if (inX < half)
        return inY < inX * slope ? SHexCoord{x, y - 1} : SHexCoord{x - 1, y};
    return {x, inY < 2 * quarter - inX * slope ? y - 1 : y};
}
