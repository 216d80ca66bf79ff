/*
 * Paints roads, dead ends, trails, bridges and monorails and enters their tiles in the catalogue.
 * Roads and trails go through PaintWay, which looks up each point in a CNetwork and hands the
 * place, with some noise for wear, to a surface function such as Paved or Trodden. Bridges draw a
 * deck and parapets around an ordinary road, and monorails shade their beam straight from the
 * network. AddRoadTiles numbers the simple shapes itself and leaves the two pavings to AddRoads.
 */
#include "kit/noise.h"
#include "kit/solid.h"
#include "lines/line_tiles.h"
#include "lines/lines.h"

namespace {

constexpr double HighwayHalfWidth = 19, RoadHalfWidth = 10;
// The straight shapes. Their order sets the numbers in the tile names.
constexpr int32_t BridgeShapes[] = {West | East, NorthWest | SouthEast, SouthWest | NorthEast};

struct SPaving {
    const char* Prefix;
    QColor Highway, Road, Kerb, Verge, Marking;
};

constexpr SPaving Open{"", {84, 80, 84}, {146, 138, 128}, {196, 188, 168}, {140, 108, 74, 130}, {238, 200, 104}};
constexpr SPaving Hive{"hive_", {66, 66, 74}, {66, 70, 84}, {156, 166, 174}, {30, 24, 42, 90}, {120, 214, 222}};

// 1 on a dash and 0 between two. The ends of a course lie in the middle of a gap.
double Dashes(double along, int count) {
    // Measures how far the point is from the middle of its dash, in cycles. With a count of 8,
    // 0.0625 along gives 0, a dash, and 0.125 gives 0.5, a gap.
    return Ramp(0.29, 0.24, std::abs(along * count - static_cast<int>(along * count) - 0.5));
}

// Works outwards in bands: the surface up to 0, the kerb to 2.6, its dark edge to 3.6, and the
// verge, which fades out at around 14. The kerb is mixed in after the marking so that it covers
// it.
QColor Paved(const SPaving& paving, const CNetwork::SPlace& place, double wear) {
    const QColor verge = Faded(paving.Verge, Ramp(14, 3, place.Outside + 4 * wear));
    // The paving has ended by here, so the verge alone is left.
    if (place.Outside > 4.4)
        return verge;
    // 0 for a road and 1 for a highway. Widths between them blend surface, marking width and
    // marking colour, so a joint shows no sudden change.
    const double major = Ramp(RoadHalfWidth, HighwayHalfWidth, place.HalfWidth);
    QColor top = Lit(Mix(paving.Road, paving.Highway, major), 0.035 * wear);
    const double marking = Cover(place.Across - 0.9 - 0.4 * major) * Dashes(place.Along, 8);
    top = Mix(top, Mix(Lit(paving.Kerb, 0.5), paving.Marking, major), 0.85 * marking);
    top = Mix(top, paving.Kerb, Cover(-place.Outside));
    top = Mix(top, Lit(paving.Kerb, -0.45), Cover(2.6 - place.Outside));
    return Over(verge, Faded(top, Cover(place.Outside - 3.6)));
}

QColor Trodden(const CNetwork::SPlace& place, double wear) {
    // Across has no sign, so one term makes both ruts, 4.5 pixels to either side of the middle
    // line.
    const double rut = Ramp(2.4, 0.6, std::abs(place.Across - 4.5)) * (0.6 + 0.4 * wear);
    const QColor dirt = Mix(Mix(Colour::Sand, Colour::Earth, 0.4), Lit(Colour::Earth, -0.2), rut);
    return Faded(dirt, 0.9 * Ramp(5, -2, place.Outside + 3 * wear));
}

// The surface takes a place and a wear value and returns a colour. Points 17 pixels or more
// outside stay clear and never reach it.
void PaintWay(CCanvas& canvas, const CNetwork& network, const auto& surface) {
    const CNoise wear(17, 41, canvas.Dice.Seed());
    ShadeHex(canvas, [&](QPointF point) {
        const CNetwork::SPlace place = network(point);
        return place.Outside < 17 ? surface(place, wear(point)) : Clear;
    });
}

void PaintRoad(CCanvas& canvas, const Exits& exits, const SPaving& paving) {
    PaintWay(canvas, CNetwork(exits), std::bind_front(Paved, paving));
}

// Crumbles away beyond the middle of the hex.
void PaintDeadEnd(CCanvas& canvas, const Exits& exits, const SPaving& paving) {
    PaintWay(canvas, CNetwork(exits), [&](const CNetwork::SPlace& place, double wear) {
        // Wear shifts the fade along the road, which makes the end ragged: at 0.5 it starts at
        // 0.575 instead of 0.62.
        return Faded(Paved(paving, place, wear), Ramp(0.82, 0.62, place.Along + 0.09 * wear));
    });
}

void PaintTrail(CCanvas& canvas, int32_t sides) {
    PaintWay(canvas, CNetwork(ExitsThrough(sides, 9), 12), Trodden);
}

// The offset is signed and picks the side of the deck. Posts stand at shares 0.17, 0.39, 0.61 and
// 0.83, the outer two larger.
void DrawParapet(CCanvas& canvas, const SCourse& course, double offset) {
    constexpr double start = 0.17, span = 1 - 2 * start;
    const QPointF lift(0, -4);
    canvas.Line(course.Beside(start, offset), course.Beside(1 - start, offset), Lit(Colour::Stone, -0.6), 14);
    canvas.Limb(Polyline({course.Beside(start, offset) + lift, course.Beside(1 - start, offset) + lift}),
                Colour::Plaster, 8);
    for (int post = 0; post <= 3; ++post) {
        const double size = post % 3 == 0 ? 19 : 12;
        DrawSolid(canvas, Block({course.Beside(start + span * post / 3, offset)}, size, size, size), Colour::Plaster);
    }
}

// Long, because the river may pass anywhere beneath.
void PaintBridge(CCanvas& canvas, int32_t sides, double halfWidth) {
    const SCourse course = CourseThrough(sides);
    // 35 pixels for a highway and 26 for a road, which leaves room for the parapets beside the
    // paving.
    const double edge = halfWidth + 16;
    // The deck spans the same shares as DrawParapet, so change 0.17 in both. The road on it still
    // runs from side to side to meet its neighbours.
    const QPainterPath deck = Polygon(
        {course.Beside(0.17, edge), course.Beside(0.83, edge), course.Beside(0.83, -edge), course.Beside(0.17, -edge)});
    canvas.Wash(deck.translated(10, 16), Faded(Colour::Shadow, 0.45), 8);
    // Drawn before the deck and 9 pixels lower, so that a strip stays visible as its front face.
    canvas.Shape(deck.translated(0, 9), Lit(Colour::Stone, -0.25));
    canvas.Fill(deck, Lit(Colour::Concrete, 0.25));
    PaintRoad(canvas, ExitsThrough(sides, halfWidth), Open);
    for (const double offset : {edge, -edge})
        DrawParapet(canvas, course, offset);
}

void PaintMonorail(CCanvas& canvas, int32_t sides) {
    const CNetwork network(ExitsThrough(sides, 6));
    ShadeHex(canvas, [&](QPointF point) {
        // Looking up a point shifted back by (9, 15) moves the shadow that far right and down.
        return Faded(Colour::Shadow, 0.3 * Ramp(3, -3, network(point - QPointF(9, 15)).Outside));
    });
    for (const double share : {0.17, 0.5, 0.83})
        Stand(canvas, Block({CourseThrough(sides).At(share) + QPointF(0, 16)}, 22, 18, 14, 0.7), Colour::Concrete);
    // The beam comes after the pillars, so that it runs across their tops.
    ShadeHex(canvas, [&](QPointF point) {
        const CNetwork::SPlace place = network(point);
        const QColor beam = Mix(Lit(Colour::Steel, 0.55), Colour::Soot, Ramp(1, 5, place.Across));
        return Faded(beam, Cover(place.Outside));
    });
}

void AddRoads(CTileCatalogue& tiles, const SPaving& paving) {
    const auto paint = [paving](CCanvas& canvas, const Exits& exits) {
        (exits.size() == 1 ? PaintDeadEnd : PaintRoad)(canvas, exits, paving);
    };
    const QString prefix = paving.Prefix, stem = "Roads/tile_" + prefix;
    const SLineFamily family{ELayer::Roads,    "Roads/" + prefix, Feature::Highway,
                             HighwayHalfWidth, RoadHalfWidth,     paint};
    family.AddBlocks(tiles, stem + "road_%1", stem + "road_minor_%1", RoadVariants);
    family.AddOtherShapes(tiles, 4, RoadVariants);
    family.AddJunctions(tiles, 2, RoadVariants);
    for (const EHexDirection side : g_HexDirections) {
        family.AddComposite(tiles, side, NoDirection);
        family.AddComposite(tiles, NoDirection, side);
    }
}

} // namespace

void AddRoadTiles(CTileCatalogue& tiles) {
    // The painting must take the canvas, then the sides, then the settings. Numbers start again at
    // 0 with each call.
    const auto add = [&](const char* pattern, const auto& shapes, auto paint, auto... settings) {
        for (int index = 0; const int32_t sides : shapes)
            tiles.Add(ELayer::Roads, Numbered(pattern, index++), With(paint, sides, settings...));
    };
    add("Roads/tile_bridge_river_%1", BridgeShapes, PaintBridge, HighwayHalfWidth);
    add("Roads/tile_bridge_minor_%1", BridgeShapes, PaintBridge, RoadHalfWidth);
    add("Roads/tile_trail_%1", ShapesOf(RoadVariants), PaintTrail);
    add("Roads/tile_monorail_%1", ShapesOf(RoadVariants), PaintMonorail);
    AddRoads(tiles, Open);
    AddRoads(tiles, Hive);
}
