/*
 * Paints trenches, two kinds of hive wall and lava shafts, and enters them in the catalogue.
 * Trenches and shafts are shaded point by point from a CNetwork, then get beams, girders or
 * sandbags placed along an SCourse for the same sides, so both must describe the same line. Walls
 * are built from solids instead, and rely on being drawn from the back of the picture to the
 * front.
 */
#include "ground/ground.h"
#include "kit/noise.h"
#include "lines/line_tiles.h"
#include "lines/lines.h"
#include "props/defences.h"

#include <numeric>

namespace {

constexpr int WallMargin = 80; // towers stand on the hex's sides and rise above it

// The same for both walls, which may share one.
constexpr double TowerRadius = 30, TowerHeight = 58;
constexpr QColor TowerColour{160, 156, 154};

// Half width and height are in pixels. The pattern takes the number of the shape.
struct SWall {
    const char* Pattern;
    double HalfWidth, Height;
    QColor Colour;
};

constexpr SWall Walls[] = {
    {"Works/tile_hivewall_L1_%1a", 21, 40, {166, 158, 150}},
    {"Works/tile_hivewall_L2_%1a", 14, 28, {146, 148, 156}},
};

QColor Dug(const CNetwork& network, QPointF point, double clods) {
    const CNetwork::SPlace place = network(point);
    if (place.Outside > CNetwork::Range)
        return Clear;
    // Cuts the length into 36 boards and darkens the seams between them.
    const double plank = Ramp(0.3, 0.45, std::abs(std::fmod(place.Along * 36, 1.0) - 0.5));
    // Beyond 6 pixels from the middle line the floor gives way to the darker side of the trench.
    QColor floor = Mix(Lit(Colour::Wood, 0.18 - 0.5 * plank), Lit(Colour::Wood, -0.4), Cover(6 - place.Across));
    // The shifted lookup darkens points whose upper left neighbour lies at the edge or beyond, so
    // that edge casts a shadow into the trench.
    floor = Lit(floor, -0.55 * Ramp(-3, 1, network(point - QPointF(4, 6)).Outside));
    const QColor spoil = Faded(Lit(Colour::Earth, 0.08 + 0.08 * clods), Ramp(24, 13, place.Outside + 6 * clods));
    // The outer 1.5 pixels of the trench become an inked outline, and the spoil lies beneath it
    // all.
    return Over(spoil, Faded(Mix(floor, Ink(Colour::Earth), Cover(-1.5 - place.Outside)), Cover(place.Outside)));
}

void PaintTrench(CCanvas& canvas, int32_t sides) {
    constexpr double halfWidth = 11, traverse = 15;
    constexpr int swings = 4;
    const CNetwork network(ExitsThrough(sides, halfWidth), traverse, swings);
    const CNoise clods(23, 51, canvas.Dice.Seed());
    ShadeHex(canvas, [&](QPointF point) { return Dug(network, point, clods(point)); });
    // CourseThrough gives a straight-running course, so it is rebuilt with the network's traverse
    // and swings. Without them the sandbags would leave the trench's edge.
    const SCourse line = CourseThrough(sides), course{line.From, line.To, traverse, swings};
    for (const double side : {-1, 1}) {
        QPolygonF parapet;
        for (int i = 1; i <= 30; ++i)
            parapet << course.Beside(i / 30.0, side * (halfWidth + 7));
        DrawSandbags(canvas, Polyline(parapet), 1);
    }
    // A trench that ends gets the same tile as one that goes on, so a beam closes it at either side.
    for (const double share : {0.016, 0.984})
        canvas.Limb(course.Across(share, halfWidth + 9), Lit(Colour::Wood, 0.3), 6);
}

// A slab between two shares of the course and two offsets from it. Height is drawn as a shift up
// the picture, so foot and top are the same outline moved by different amounts.
SSolid WallPiece(const SCourse& course, double from, double to, double left, double right, double foot, double top) {
    const QPolygonF plan{course.Beside(from, left), course.Beside(to, left), course.Beside(to, right),
                         course.Beside(from, right)};
    return {plan.translated(0, -foot), plan.translated(0, -top), top - foot};
}

void DrawWallBay(CCanvas& canvas, const SWall& wall, const SCourse& course, double from, double to) {
    const QColor colour = Lit(wall.Colour, canvas.Dice.Between(-0.07, 0.03));
    DrawSolid(canvas, WallPiece(course, from, to, -wall.HalfWidth, wall.HalfWidth, 0, wall.Height), colour);
    // Two strips, 6 pixels wide, stand on the edges of the wall: for a half width of 21 they cover
    // -21 to -15 and 15 to 21. They fill the middle 60 percent of the bay, which leaves notches
    // between bays.
    for (const double left : {-wall.HalfWidth, wall.HalfWidth - 6})
        DrawSolid(canvas,
                  WallPiece(course, std::lerp(from, to, 0.2), std::lerp(from, to, 0.8), left, left + 6, wall.Height,
                            wall.Height + 6),
                  Lit(colour, 0.1));
}

// Both hexes draw the tower on the side between them, which hides the joint.
void PaintWall(CCanvas& canvas, int32_t sides, const SWall& wall) {
    constexpr int bays = 8;
    SCourse course = CourseThrough(sides);
    // Makes From the end that is higher in the picture, or the left one if both are level. Its
    // tower is then drawn before the bays and the other after them.
    if (std::pair(course.To.y(), course.To.x()) < std::pair(course.From.y(), course.From.x()))
        std::swap(course.From, course.To);
    constexpr double gap = 0.1;
    // The bays start and stop a tenth of the way in, which leaves the ends to the towers. With 8
    // bays each covers 0.1 of the course.
    const auto share = [&](int bay) { return std::lerp(gap, 1 - gap, 1.0 * bay / bays); };
    std::array<int, bays> order;
    std::iota(order.begin(), order.end(), 0);
    // Sorts by the height of each bay's middle, so that nearer bays overlap farther ones even
    // where the course bends.
    std::ranges::stable_sort(order, {},
                             [&](int bay) { return course.At(share(bay)).y() + course.At(share(bay + 1)).y(); });

    // One path for all bays, cast before anything is drawn, so that no bay's shadow falls on
    // another.
    QPainterPath shadow = Polyline({});
    for (const int bay : order)
        shadow.addPath(
            Polygon(WallPiece(course, share(bay), share(bay + 1), -wall.HalfWidth, wall.HalfWidth, 0, 0).Base));
    canvas.Shadow(shadow.translated(ShadowFall * wall.Height + QPointF(0, 4)));
    DrawTower(canvas, course.From, TowerRadius, TowerHeight, TowerColour);
    for (const int bay : order)
        DrawWallBay(canvas, wall, course, share(bay), share(bay + 1));
    DrawTower(canvas, course.To, TowerRadius, TowerHeight, TowerColour);
}

// A channel of melt under girders. Those on the sides close it where the next hex has none. The deck around it
// hides the dock that the generator gives every liquid.
void PaintShaft(CCanvas& canvas, int32_t sides, const Shader& lava) {
    constexpr double halfWidth = 40;
    const CNetwork network(ExitsThrough(sides, halfWidth));
    PaintHiveDeck(canvas);
    canvas.CutToHex(6);
    ShadeHex(canvas, [&](QPointF point) {
        const double outside = network(point).Outside;
        // Covers the strip within 7 pixels of the hex's sides.
        const double girder = Cover(HexDepth(point) - 7);
        const QColor melt = Lit(lava(point), -0.7 * Ramp(-14, 0, outside));
        // The rim lies from 0 to 10 pixels outside the channel, bright along its middle and dark
        // at both edges.
        const QColor rim = Lit(Colour::Steel, 0.2 - 0.8 * Ramp(2.5, 5, std::abs(outside - 5)));
        const QColor shaft = Mix(Mix(melt, Lit(Colour::Steel, -0.3), girder), rim, Cover(-outside));
        return Over(Faded(Colour::Ember, 0.3 * Ramp(24, 8, outside)), Faded(shaft, Cover(outside - 10)));
    });
    const SCourse course = CourseThrough(sides);
    for (const double share : {0.33, 0.67})
        canvas.Limb(course.Across(share, halfWidth + 4), Lit(Colour::Steel, -0.2), 7);
}

} // namespace

void AddWorksTiles(CTileCatalogue& tiles) {
    for (int index = 0; const int32_t sides : ShapesOf(RoadVariants))
        tiles.Add(ELayer::Structures, Numbered("Works/tile_trench_%1", index++), With(PaintTrench, sides));
    // Numbering restarts for each wall, so one number means the same shape in both.
    for (const SWall& wall : Walls)
        for (int index = 0; const int32_t sides : ShapesOf(WallVariants))
            tiles.Add(ELayer::Structures, Numbered(wall.Pattern, index++), With(PaintWall, sides, wall),
                      HexBox(WallMargin));
    // Made once and shared by both shafts.
    const Shader lava = TextureOf(PaintLava);
    tiles.Add(ELayer::Rivers, "Works/tile_shaft_01", With(PaintShaft, West | East, lava));
    tiles.Add(ELayer::Rivers, "Works/tile_shaft_02", With(PaintShaft, SouthWest | NorthEast, lava));
}
