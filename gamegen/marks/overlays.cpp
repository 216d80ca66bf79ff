/*
 * Draws the marks that are laid over a hex: fog, selection, rings and small signs. Rings and signs
 * come from two tables, so a new one usually needs just another row. PaintMark scales and places a
 * sign that is defined around the origin, and AddOverlays adds each picture under its name.
 */
#include "marks/overlays.h"

#include "kit/canvas.h"

namespace {

constexpr QColor Red{214, 66, 52};
constexpr QColor Green{120, 200, 104};
constexpr QColor Blue{92, 156, 226};

// Scale is relative to the full hex and Width is the stroke in pixels.
struct SRing {
    const char* Name;
    QColor Tint;
    double Scale;
    double Width;
};

constexpr SRing Rings[] = {
    {"grid", {30, 24, 42, 70}, 1, 2},
    {"stronggrid", {30, 24, 42, 160}, 1, 5},
    {"deploy", Green, 0.9, 6},
    {"unitglow", {255, 246, 214, 130}, 0.85, 22},
};

// Signs span about -1 to 1.
QPainterPath Disc() {
    return Oval({}, 0.7, 0.7);
}
QPainterPath FivePoints() {
    return Star({}, 1, 0.45, 5);
}
QPainterPath Burst() {
    return Star({}, 1, 0.55, 8);
}
QPainterPath Triangle() {
    // With three points, an inner radius of 0.5 puts the inner corners right on the straight
    // edges, since the cosine of 60 degrees is 0.5. That gives a plain triangle.
    return Star({}, 1, 0.5, 3);
}
QPainterPath Diamond() {
    // Two points and two inner corners make a rhombus, 0.7 as wide as it is long.
    return Star({}, 1, 0.7, 2);
}
QPainterPath Drop() {
    return Blade({0, -1}, {0, 1}, 1.1);
}
QPainterPath Shell() {
    return Polygon({{0, -1}, {0.4, -0.3}, {0.4, 1}, {-0.4, 1}, {-0.4, -0.3}});
}
QPainterPath Arrow() {
    // Points down, as y grows downwards.
    return Polygon({{0, 1}, {-0.9, 0}, {-0.4, 0}, {-0.4, -1}, {0.4, -1}, {0.4, 0}, {0.9, 0}});
}
QPainterPath Lorry() {
    return Polygon({{-1, 0.5}, {-1, -0.6}, {0.3, -0.6}, {0.3, -0.2}, {0.8, -0.2}, {1, 0.5}});
}

// Sign is a function, because a QPainterPath cannot be part of a constexpr table. Size is the
// number of pixels that one unit of the sign spans.
struct SMark {
    const char* Name;
    QPainterPath (*Sign)();
    QColor Tint;
    QPointF Place = HexCentre;
    double Size = 30;
};

// Fuel, ammunition, move and attack badges each have a corner of their own, so they can show
// together.
constexpr QPointF Top{128, 40}, UpperLeft{40, 84}, UpperRight{216, 84}, LowerLeft{40, 172}, LowerRight{216, 172};

constexpr SMark Marks[] = {
    {"victoryhex", FivePoints, Colour::Gold, Top, 24},
    {"move", Disc, Colour::Sunlight},
    {"movetruck", Lorry, Colour::Sunlight},
    {"movehalftrack", Lorry, Colour::Steel},
    {"danger", Triangle, Red},
    {"attack", Burst, Red},
    {"disembark", Arrow, Blue},
    {"land", Arrow, Green},
    {"derail", Arrow, Colour::Rust},
    {"paradrop", Arrow, Colour::Sunlight},
    {"sm_axis", Diamond, Red, HexCentre, 80},
    {"sm_allied", Disc, Blue, HexCentre, 90},
    {"sm_victoryhex", FivePoints, Colour::Gold, HexCentre, 80},
    {"canattack", Burst, Red, LowerRight, 14},
    {"canmove", Disc, Green, LowerLeft, 14},
    {"lowfuel1", Drop, Colour::Gold, UpperLeft, 16},
    {"lowfuel2", Drop, Red, UpperLeft, 16},
    {"lowammo1", Shell, Colour::Gold, UpperRight, 14},
    {"lowammo2", Shell, Red, UpperRight, 14},
    {"hero1", FivePoints, Colour::Rust, Top, 16},
    {"hero2", FivePoints, Colour::Concrete, Top, 16},
    {"hero3", FivePoints, Colour::Gold, Top, 16},
};

// No bleed: fog that overlapped would show as dark lines.
void PaintFog(CCanvas& canvas) {
    // Fills the whole square and leaves it to the cut to give the exact outline of the hex.
    canvas.Fill(Box({0, 0, HexSize, HexSize}), Faded(Colour::Shadow, 0.48));
    canvas.CutToHex(0);
}

void PaintSelection(CCanvas& canvas) {
    const QPainterPath ring = Polygon(HexCorners(0.93));
    // The widest stroke comes first. Widths of 16, 10 and 3 leave 3 pixels of shadow and 3.5 of
    // gold on either side of the light core.
    canvas.Stroke(ring, Faded(Colour::Shadow, 0.7), 16);
    canvas.Stroke(ring, Colour::Gold, 10);
    canvas.Stroke(ring, Colour::Sunlight, 3);
}

void PaintMark(CCanvas& canvas, const SMark& mark) {
    // Scales about the origin before moving; the other way round the place would be scaled too.
    // The tip of a Shell of size 14 at UpperRight lands on (216, 70).
    const QPainterPath sign = QTransform::fromScale(mark.Size, mark.Size).map(mark.Sign()).translated(mark.Place);
    canvas.Shadow(sign.translated(3, 3));
    canvas.Body(sign, mark.Tint);
}

} // namespace

void AddOverlays(CPictureList& pictures) {
    const auto add = [&](const QString& name, const Painting& paint) {
        pictures.Add("Overlays/" + name + ".png", [=] { return Painted(name, paint); });
    };
    add("fow", PaintFog);
    add("selected", PaintSelection);
    // The paintings refer to entries of Rings and Marks, which stay valid after this function
    // returns because the tables have static storage.
    for (const SRing& ring : Rings)
        add(ring.Name,
            [&ring](CCanvas& canvas) { canvas.Stroke(Polygon(HexCorners(ring.Scale)), ring.Tint, ring.Width); });
    for (const SMark& mark : Marks)
        add(mark.Name, [&mark](CCanvas& canvas) { PaintMark(canvas, mark); });
}
