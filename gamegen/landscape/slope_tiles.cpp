/*
 * Draws cliffs, gentle slopes and hive hallways, each along a CContour made from a slope shape.
 * Cliffs and hallways wrap the contour in an SFace, which turns a place on the wall into a point
 * in the picture; slopes work from the contour directly. Each painter lays its tints first and its
 * solid parts over them. The random draws come from the canvas's dice in sequence, so adding or
 * moving one changes what is drawn after it.
 */
#include "kit/noise.h"
#include "landscape/contour.h"
#include "landscape/landscape.h"
#include "props/landforms.h"
#include "terrain/hive.h"

namespace {

// Relies on SlopeShapes being sorted by CliffVariant, so that the last shape has the highest
// number. ShapeOfCliff needs the same order.
constexpr int CliffCount = std::end(SlopeShapes)[-1].CliffVariant + 1;
constexpr QColor CliffRock{160, 136, 116};

using Tint = std::function<QColor(QPointF, const CContour::SPlace&)>;

// Tints cross-fade over the hex's sides: neighbours add up to an even tone, and a line's end dies away.
void TintAlong(CCanvas& canvas, const CContour& line, const Tint& tint) {
    canvas.Shade([&](QPointF point) {
        const CContour::SPlace place = line.Locate(point);
        // The distance in pixels along the line to its nearer end is negative beyond that end. The
        // weight is 1 from 26 pixels inside, about half on the hex's side and 0 from 26 pixels
        // outside.
        const double weight = Ramp(-26, 26, (0.5 - std::abs(place.Share - 0.5)) * line.Span());
        // A tint must have faded out by 100 pixels or it would end in a hard edge. On a cliff the
        // light reaches furthest, to about 39 + 56 = 95.
        if (weight == 0 || std::abs(place.Drop) > 100)
            return QColor(Qt::transparent);
        QColor colour = tint(point, place);
        // Layers multiply what they let through, so the weight is an exponent. At alpha 0.36 and
        // weight 0.5 each tile gives 0.2, and two together give 1 - 0.8 * 0.8 = 0.36. Halving the
        // alpha instead would leave a pale seam.
        colour.setAlphaF(static_cast<float>(1 - std::pow(1 - colour.alphaF(), weight)));
        return Faded(colour, Ramp(-Overhang, -Overhang / 2.0, HexDepth(point)));
    });
}

// From 1 for a face that looks into the sun to -1 for one that looks away.
double Sunniness(QPointF downhill) {
    // A dot product with a near-unit vector to the upper left, as y grows downwards. `downhill`
    // must be about one pixel long for the result to stay within -1 to 1.
    return -0.92 * downhill.x() - 0.38 * downhill.y();
}

// A face shows broadly where it looks at the viewer and narrowly where it looks away.
struct SFace {
    // Held by reference, so the contour must outlive the face.
    const CContour& Line;
    double Run; // from brink to foot on the ground
    double Height;

    // `level` goes from 0 at the brink to 1 at the foot.
    QPointF At(double share, double level, double bulge = 0) const {
        // The contour runs halfway down the face. With a run of 54 and a height of 24, the brink
        // lies 27 pixels uphill of it and 12 higher in the picture, and the foot as far the other
        // way.
        return Line.At(share, (level - 0.5) * Run + bulge) + QPointF(0, (level - 0.5) * Height);
    }
    // For a run of 54 and a height of 24 this is 39 facing the viewer and 15 facing away. Height
    // must stay below Run, or faces that look away would turn inside out.
    double HalfWidth(double share) const { return (Run + Height * Line.Downhill(share).y()) / 2; }
};

// Light on the high ground, and the face's shadow on the low.
void TintLevels(CCanvas& canvas, const SFace& face, double light) {
    TintAlong(canvas, face.Line, [&](QPointF, const CContour::SPlace& place) {
        const double beyond = std::abs(place.Drop) - face.HalfWidth(place.Share);
        if (place.Drop < 0)
            return Faded(Colour::Sunlight, light * Ramp(56, -10, beyond));
        const double reach = 36 - 14 * Sunniness(face.Line.Downhill(place.Share));
        return Faded(Colour::Shadow, 0.46 * Ramp(reach, -8, beyond));
    });
}

// The lines down a cliff between which its facets lie. The first and the last are the same in every tile.
std::vector<QPolygonF> Ribs(CDice& dice, const SFace& face) {
    // Even, so that the last rib gets the same bulge and skirt as the first and meets the one in
    // the next hex. A span of 210 gives 10 steps and 11 ribs.
    const int count = 2 * qRound(face.Line.Span() / 42);
    std::vector<QPolygonF> ribs(count + 1);
    for (int i = 0; i <= count; ++i) {
        const double freedom = i == 0 || i == count ? 0 : 1;
        // A shift of at most 0.34 of a step leaves neighbours at least 0.32 of a step apart, which
        // keeps them in order.
        const double share = (i + freedom * dice.Between(-0.34, 0.34)) / count;
        const double bulge = (i % 2 == 0 ? -4 : 4) + freedom * dice.Between(-5, 5);
        const double ledge = 0.46 + freedom * dice.Between(-0.12, 0.12);
        const double skirt = i % 2 * dice.Between(3, 14);
        // Brink, ledge, the ledge's lip and foot. DrawFacets and Across pick these points by
        // index, 0 to 3.
        for (const auto& [level, out] : {std::pair{0.0, 0.0}, {ledge, -3.0}, {ledge + 0.07, 2.0}, {1.0, skirt}})
            ribs[i] << face.At(share, level, bulge + out) + dice.Offset(2, 2) * freedom;
    }
    return ribs;
}

void DrawFacets(CCanvas& canvas, const QPolygonF& left, const QPolygonF& right, double sunniness) {
    constexpr std::array tierLights{0.04, 0.2, -0.12};
    for (int tier = 0; tier < std::ssize(tierLights); ++tier) {
        const QPainterPath facet = Polygon({left[tier], right[tier], right[tier + 1], left[tier + 1]});
        const QColor colour =
            Lit(CliffRock, 0.3 * sunniness - 0.12 + tierLights[tier] + canvas.Dice.Between(-0.04, 0.04));
        canvas.Fill(facet, colour);
        canvas.Stroke(facet, colour, 0.8);
    }
}

QPolygonF Across(const std::vector<QPolygonF>& ribs, int level) {
    QPolygonF line;
    for (const QPolygonF& rib : ribs)
        line << rib[level];
    return line;
}

void DrawScree(CCanvas& canvas, const SFace& face) {
    for (double share = 0.05; share < 0.97; share += canvas.Dice.Between(8, 40) / face.Line.Span()) {
        const double size = canvas.Dice.Chance(0.25) ? 10 : canvas.Dice.Between(3, 6.5);
        DrawRock(canvas, face.At(share, 1, canvas.Dice.Between(6, 20)), size, size * 0.8, CliffRock);
    }
}

void PaintCliffLine(CCanvas& canvas, const SSlopeShape& shape) {
    const CContour line(shape, canvas.Dice, 13);
    const SFace face{line, 54, 24};
    const std::vector<QPolygonF> ribs = Ribs(canvas.Dice, face);
    TintLevels(canvas, face, 0.34);
    for (size_t i = 1; i < ribs.size(); ++i) {
        // Sums the steps along brink and foot, so the normal follows the whole facet. It may point
        // either way; the contour's downhill direction midway between the ribs decides the sign.
        const QPointF edge = ribs[i][0] + ribs[i][3] - ribs[i - 1][0] - ribs[i - 1][3];
        const QPointF normal = QPointF(-edge.y(), edge.x()) / Length(edge);
        const double side = QPointF::dotProduct(normal, line.Downhill((i - 0.5) / (ribs.size() - 1)));
        DrawFacets(canvas, ribs[i - 1], ribs[i], Sunniness(side > 0 ? normal : -normal));
    }
    for (size_t i = 0; i < ribs.size(); i += 2)
        canvas.Stroke(Polyline(ribs[i]), Faded(Ink(CliffRock), 0.55), 1.5);
    canvas.Stroke(Polyline(Across(ribs, 3)), Faded(Ink(CliffRock), 0.6), 1.6);
    canvas.Stroke(Polyline(Across(ribs, 0)), Ink(CliffRock), 5);
    canvas.Stroke(Polyline(Across(ribs, 0)).translated(-2 * line.Downhill(0.5)), Lit(CliffRock, 0.7), 3);
    DrawScree(canvas, face);
}

// Wedges that point downhill, as on a survey map.
void DrawHachures(CCanvas& canvas, const CContour& line) {
    const int count = qRound(line.Span() / 15);
    for (int i = 0; i < count; ++i) {
        const double share = (i + canvas.Dice.Between(0.3, 0.7)) / count;
        const double half = 2.6 / line.Span();
        const QPointF tip = line.At(share, (i % 2 == 0 ? 36 : 10) + canvas.Dice.Between(-7, 7));
        canvas.Fill(Polygon({line.At(share - half, -25), line.At(share + half, -25), tip}),
                    Faded(Colour::Shadow, 0.38));
    }
}

void PaintSlopeLine(CCanvas& canvas, const SSlopeShape& shape) {
    const CContour line(shape, canvas.Dice, 14);
    const CNoise folds(9, 22, canvas.Dice.Seed());
    TintAlong(canvas, line, [&](QPointF point, const CContour::SPlace& place) {
        // Distance below a wavy brink that lies about 28 pixels uphill of the contour. Light and
        // shadow both fade to nothing at 0, so they meet without a step.
        const double below = place.Drop + 28 + 4 * folds(point);
        if (below < 0)
            return Faded(Colour::Sunlight, 0.46 * Ramp(-60, 4, below) * Ramp(0, -3, below));
        const double depth = 0.58 - 0.12 * Sunniness(line.Downhill(place.Share));
        return Faded(Lit(Colour::Earth, -0.8), depth * Ramp(0, 5, below) * Ramp(108 + 18 * folds(point), -10, below));
    });
    DrawHachures(canvas, line);
}

QPainterPath Course(const SFace& face, double level) {
    QPolygonF points;
    for (int i = 0; i <= 24; ++i)
        points << face.At(i / 24.0, level);
    return Polyline(points);
}

void DrawWallPanel(CCanvas& canvas, const SFace& face, double from, double to) {
    const auto panel = [&](double inset, double top, double bottom) {
        const double left = std::lerp(from, to, inset), right = std::lerp(to, from, inset);
        return Polygon({face.At(left, top), face.At(right, top), face.At(right, bottom), face.At(left, bottom)});
    };
    const QColor steel = Lit(Colour::Steel, 0.24 * Sunniness(face.Line.Downhill((from + to) / 2)) - 0.16);
    canvas.Shape(panel(0, 0, 1), steel, 1.4);
    canvas.Fill(panel(0.16, 0.2, 0.76), Lit(steel, -0.3));
    canvas.Fill(panel(0.3, 0.34, 0.48), canvas.Dice.Chance(0.7) ? HiveLamp : Colour::Soot);
    canvas.Fill(panel(0, 0.86, 1), Lit(steel, -0.45));
}

void PaintHallway(CCanvas& canvas, const SSlopeShape& shape, bool roofed) {
    const CContour line(shape, canvas.Dice, 0);
    const SFace face{line, 38, 22};
    if (roofed) {
        // Mask cuts what is on the canvas so far, so the roof is trimmed before the tints and
        // walls are drawn. The wall then hides the cut, as it reaches about 8 pixels or more to
        // either side.
        PaintHiveRoof(canvas);
        canvas.Mask([&](QPointF point) { return line.Locate(point).Drop < 0 ? 1 : 0; });
    }
    TintLevels(canvas, face, roofed ? 0 : 0.26);
    const int panels = qRound(line.Span() / 30);
    for (int i = 0; i < panels; ++i)
        DrawWallPanel(canvas, face, 1.0 * i / panels, (i + 1.0) / panels);
    canvas.Painter.strokePath(Course(face, 0), QPen(Ink(Colour::Steel), 11, Qt::SolidLine, Qt::FlatCap));
    canvas.Stroke(Course(face, 0), roofed ? Colour::Concrete : Mix(Colour::Gold, Colour::Stone, 0.3), 7);
}

// The two bends that no rule gives, for closing the gaps by hand.
constexpr SSlopeShape Bays[] = {{SouthEast | NorthEast, West, 0}, {NorthWest | SouthWest, East, 0}};

// A cliff variant that the shapes skip is a second drawing of the one before.
const SSlopeShape& ShapeOfCliff(int variant) {
    // Takes the last shape whose CliffVariant is not above `variant`. With 0, 1 and 3 in the
    // table, 2 gives the shape for 1. The table must start at 0, or there would be nothing to step
    // back to.
    return *std::prev(std::ranges::upper_bound(SlopeShapes, variant, {}, &SSlopeShape::CliffVariant));
}

void AddBlock(CTileCatalogue& tiles, const char* pattern, std::span<const SSlopeShape> shapes, auto paint,
              auto... settings) {
    // The position in `shapes` becomes the tile's number, so reordering them would put drawings
    // under other names.
    for (int i = 0; i < std::ssize(shapes); ++i)
        tiles.Add(ELayer::Cliffs, Numbered(pattern, i), With(paint, shapes[i], settings...), HexBox(Overhang));
}

} // namespace

void AddSlopeTiles(CTileCatalogue& tiles) {
    for (int i = 0; i < CliffCount; ++i)
        tiles.Add(ELayer::Cliffs, Numbered("Cliffs/tile_mountain_%1", i), With(PaintCliffLine, ShapeOfCliff(i)),
                  HexBox(Overhang));
    AddBlock(tiles, "Cliffs/tile_mountain_gentle_%1", SlopeShapes, PaintSlopeLine);
    AddBlock(tiles, "Hive/tile_hallway_%1", SlopeShapes, PaintHallway, true);
    AddBlock(tiles, "Hive/tile_hallway_line_%1", SlopeShapes, PaintHallway, false);
    AddBlock(tiles, "Cliffs/tile_bay_cliff_%1", Bays, PaintCliffLine);
    AddBlock(tiles, "Cliffs/tile_bay_gentle_%1", Bays, PaintSlopeLine);
    AddBlock(tiles, "Hive/tile_bay_hallway_%1", Bays, PaintHallway, true);
    AddBlock(tiles, "Hive/tile_bay_hallway_line_%1", Bays, PaintHallway, false);
}
