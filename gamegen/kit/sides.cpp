/*
 * Turns hex directions into pixel steps and side masks into lists, and shades hexes so that their
 * edges meet. TextureOf paints a ground once and looks up points beyond the box by stepping them
 * back into it with IntoBox.
 */
#include "kit/sides.h"

#include <QtMath>

#include <bit>

namespace {

constexpr double Overlap = 5;

// Moves by one row at most, so the point must lie in the hex or a direct neighbour. A row step
// also shifts x by half a hex, which is why x is wrapped last.
QPointF IntoBox(QPointF point) {
    const int rows = point.y() < 0 ? -1 : point.y() >= HexSize ? 1 : 0;
    point -= StepTo(SouthEast) * rows;
    return {point.x() - HexSize * std::floor(point.x() / HexSize), point.y()};
}

} // namespace

QPointF StepTo(EHexDirection side) {
    const SHexCoord hex = StepHex({}, side);
    // Odd rows sit half a hex to the east, and & 1 holds for negative rows too: X -1, Y -1 gives
    // (-128, -192).
    return QPoint(hex.X * HexSize + (hex.Y & 1) * HexSize / 2, hex.Y * HexRowStep); // whole pixels
}

QPointF MiddleOf(EHexDirection side) {
    return HexCentre + StepTo(side) / 2;
}

std::vector<EHexDirection> SidesIn(int32_t mask) {
    std::vector<EHexDirection> sides;
    std::ranges::copy_if(g_HexDirections, std::back_inserter(sides), [mask](int32_t side) { return mask & side; });
    return sides;
}

std::vector<int32_t> MasksOf(int fewest, int most) {
    std::vector<int32_t> masks;
    for (int32_t mask = 0; mask < 2 * NorthWest; ++mask) {
        const int count = std::popcount(static_cast<uint32_t>(mask));
        // A bit that stands for no side makes the bit count exceed the number of sides, which
        // rules the mask out.
        if (count >= fewest && count <= most && std::ssize(SidesIn(mask)) == count)
            masks.push_back(mask);
    }
    return masks;
}

void ShadeHex(CCanvas& canvas, const Shader& shader) {
    canvas.Shade([&](QPointF point) {
        const double depth = HexDepth(point);
        const QColor colour = depth > -Overlap ? shader(point) : Clear;
        // Three pixels outside, an opaque colour stays and a translucent one is dropped.
        return depth > 0 || colour.alpha() == 255 ? colour : Clear;
    });
}

Shader TextureOf(const Painting& ground) {
    return [picture = Painted("texture", ground)](QPointF point) {
        const QPointF at = IntoBox(point);
        // QColor ignores the alpha of a QRgb, so the texture is opaque and ShadeHex lets it
        // overlap.
        return QColor(picture.pixel(qFloor(at.x()), qFloor(at.y())));
    };
}
