/*
 * Paints what fills a hive, from barrels and freight to a domed hall. Solids are built on a site
 * and drawn by Stand or DrawSolid, and StandLit adds lamps to them. Some tiles pass their props to
 * Arrange, while others stack solids by hand, raising each by the height of those beneath and
 * painting it after them. The variation comes from the canvas's dice, so an extra roll changes
 * what is drawn after it.
 */
#include "terrain/hive.h"

#include "kit/arrangement.h"
#include "props/buildings.h"
#include "props/defences.h"
#include "props/landforms.h"

namespace {

constexpr QColor Verdigris{92, 146, 138};
constexpr std::array Claddings{QColor(168, 170, 172), QColor(150, 160, 176), QColor(184, 168, 146)};
constexpr std::array FreightColours{Colour::Rust, Verdigris, QColor(196, 158, 72), QColor(92, 116, 156)};

// Rows of lamps or windows on the sides that face the viewer.
void DrawLights(CCanvas& canvas, const SSolid& solid, const QColor& colour) {
    // Low solids still get one row: a height of 18 gives 1 floor, and 44 gives 3.
    const int floors = std::max(1, qRound(solid.Height / 15));
    for (qsizetype i = 0; i < solid.Base.size(); ++i) {
        const qsizetype next = (i + 1) % solid.Base.size();
        // Only an edge that runs leftwards yields a positive number, about one bay per 11 of
        // width, so 33 gives 3. Edges that run rightwards, on the far side, yield a negative one.
        // With 0 or fewer bays the loop below doesn't start, which also keeps it from dividing by
        // 0.
        const int bays = qRound((solid.Base[i].x() - solid.Base[next].x()) / 11);
        for (int pane = 0; pane < bays * floors; ++pane) {
            // With 3 bays, pane 4 is in the middle of the second floor: floor 1, share 0.5.
            const int floor = pane / bays;
            const double share = (pane % bays + 0.5) / bays;
            // The point is found on the bottom and top edges first and then between them, so the
            // rows follow walls that taper.
            const QPointF centre = Along(Along(solid.Base[i], solid.Base[next], share),
                                         Along(solid.Top[i], solid.Top[next], share), (floor + 0.5) / floors);
            canvas.Fill(Box({centre - QPointF(2.2, 3), QSizeF(4.4, 6)}),
                        canvas.Dice.Chance(0.65) ? colour : Colour::Soot);
        }
    }
}

void StandLit(CCanvas& canvas, const SSolid& solid, const QColor& walls, const QColor& lights) {
    Stand(canvas, solid, walls);
    DrawLights(canvas, solid, lights);
}

void DrawTenement(CCanvas& canvas, QPointF foot, double radius, EState state) {
    const SSite site{foot, canvas.Dice.Chance(0.5) ? 0.07 : -0.07};
    const QColor walls = canvas.Dice.Pick(Claddings);
    const double height = radius * canvas.Dice.Between(0.9, 1.5);
    // The turn, cladding and height are rolled before this branch, so ruined and intact buildings
    // vary in the same way.
    if (state == EState::Ruined)
        return DrawRuin(canvas, {site, radius * 1.5, radius * 1.2, height * 0.8, walls, Colour::Steel});
    StandLit(canvas, Block(site, radius * 1.5, radius * 1.2, height), walls, Colour::Gold);
    // A darker panel, 7 smaller each way, leaves a rim of the roof showing. The upper storey and
    // the tank are painted on top of it.
    canvas.Fill(Polygon(site.Rectangle(radius * 1.5 - 7, radius * 1.2 - 7, height)), Lit(walls, -0.25));
    StandLit(canvas, Block(site.Moved(-radius * 0.2, -3, height), radius * 0.7, radius * 0.6, 14), Verdigris, HiveLamp);
    DrawSolid(canvas, Drum(site.Moved(radius * 0.45, radius * 0.2, height), 5, 7), Colour::Rust);
}

void DrawFreight(CCanvas& canvas, QPointF foot, double radius) {
    SSite site{foot, canvas.Dice.Between(-0.11, 0.11)};
    for (int stack = canvas.Dice.Chance(0.35) ? 2 : 1; stack > 0; --stack) {
        const QColor colour = canvas.Dice.Pick(FreightColours);
        const SSolid box = Block(site, radius * 1.8, radius * 0.9, radius * 0.7);
        Stand(canvas, box, colour);
        // Seven lines, at 1/8 to 7/8. The step is exact in binary, so no rounding error adds an
        // eighth.
        for (double share = 0.125; share < 1; share += 0.125)
            canvas.Stroke(Polyline({Along(box.Top[0], box.Top[1], share), Along(box.Top[3], box.Top[2], share),
                                    Along(box.Base[3], box.Base[2], share)}),
                          Faded(Ink(colour), 0.35), 1.2);
        // The next box stands on this one's top, turned slightly so that the stack looks uneven.
        site = {site.At(0, 0, box.Height), site.Turn - 0.02};
    }
}

void DrawBarrel(CCanvas& canvas, QPointF foot, double radius) {
    Stand(canvas, Drum({foot}, radius * 0.8, radius * 1.6), canvas.Dice.Pick(FreightColours));
}

void DrawBarrier(CCanvas& canvas, const SSite& site) {
    // The base of 46 by 20 narrows to 44 by 8 at a height of 24, and the stripes below lean back
    // with that slope.
    const SSolid barrier{site.Rectangle(46, 20), site.Rectangle(44, 8, 24), 24};
    Stand(canvas, barrier, Colour::Concrete);
    for (int stripe = 0; stripe < 6; ++stripe)
        canvas.Line(site.At(stripe * 7 - 19, 8, 10), site.At(stripe * 7 - 16, 6, 17),
                    stripe % 2 == 0 ? Colour::Gold : Colour::Soot, 5);
}

void DrawDome(CCanvas& canvas, const SSite& site, double radius) {
    constexpr int courses = 5;
    for (int i = 0; i < courses; ++i) {
        // Each course is a drum that tapers to the width at which the next one begins, so the five
        // together follow an ellipse. The arc stops at 0.23, short of the top, and the last course
        // keeps some width for the golden tip to stand on.
        const QPointF from = OnEllipse({}, radius, radius * 0.8, 0.23 * i / courses);
        const QPointF to = OnEllipse({}, radius, radius * 0.8, 0.23 * (i + 1) / courses);
        DrawSolid(canvas, Drum(site.Moved(0, 0, from.y()), from.x(), to.y() - from.y(), to.x() / from.x(), 24),
                  Lit(Verdigris, 0.04 * i));
    }
    DrawSolid(canvas, Drum(site.Moved(0, 0, radius * 0.8), radius * 0.09, radius * 0.4, 0.1), Colour::Gold);
}

void DrawRotunda(CCanvas& canvas, const SSite& site, double radius, double height) {
    StandLit(canvas, Drum(site, radius, height, 1, 12), Claddings[0], Colour::Gold);
    DrawDome(canvas, site.Moved(0, 0, height), radius * 0.86);
}

} // namespace

void PaintTenements(CCanvas& canvas, EState state) {
    DrawYard(canvas, Colour::Steel, state);
    Arrange(canvas, {Prop(2, 44, DrawTenement, state), Prop(3, 32, DrawTenement, state), Prop(3, 9, DrawBarrel)});
}

void PaintSquat(CCanvas& canvas, EState state) {
    DrawYard(canvas, Colour::Earth, state);
    Arrange(canvas, {Tents(3, 35, state), Hearth(state), Prop(3, 27, DrawFreight), Prop(3, 9, DrawBarrel)});
}

void PaintStores(CCanvas& canvas) {
    Arrange(canvas, {Prop(6, 29, DrawFreight), Prop(2, 22, DrawSilo, Claddings[1]), Prop(7, 10, DrawBarrel)});
}

void PaintBarricade(CCanvas& canvas) {
    const SSite site{{128, 140}, canvas.Dice.Between(-0.06, 0.06)};
    DrawYard(canvas, Colour::Soot);
    DrawFreight(canvas, site.At(canvas.Dice.Between(-50, 50), -84), 28);
    for (const double x : {-42, 42})
        DrawTurret(canvas, {site.At(x, -10), canvas.Dice.Between(0.05, 0.45)}, 21, Verdigris);
    // The outer pair comes first because it stands farther back: 88 - 20 * x * x is about 30 for
    // 1.7 and 81 for 0.58. The inner pair then overlaps it, and the row forms an arc.
    for (const double x : {-1.7, 1.7, -0.58, 0.58})
        DrawBarrier(canvas, {site.At(x * 48, 88 - 20 * x * x), site.Turn - 0.055 * x});
}

void PaintPillar(CCanvas& canvas) {
    const SSite site{{128, 166}, 1.0 / 16};
    // The lifts are running sums of the heights below: 12, then 12 + 24 = 36, then 36 + 66 = 102,
    // then 102 + 16 = 118. A change to one height must be carried through all later ones.
    Stand(canvas, Drum(site, 88, 12, 0.95, 8), Colour::Steel);
    Stand(canvas, Drum(site.Moved(0, 0, 12), 70, 24, 0.72, 8), Colour::Concrete);
    StandLit(canvas, Drum(site.Moved(0, 0, 36), 48, 66, 1, 8), Claddings[1], HiveLamp);
    DrawSolid(canvas, Drum(site.Moved(0, 0, 102), 48, 16, 1.25, 8), Colour::Concrete);
    canvas.Shape(Polygon(site.Ring(42, 8, 118)), Colour::Steel);
}

void PaintVentilationShaft(CCanvas& canvas) {
    const SSite site{{126, 152}};
    const QPointF hub = site.At(0, 0, 40);
    StandLit(canvas, Drum(site, 108, 18, 0.96, 12), Colour::Steel, HiveLamp);
    Stand(canvas, Drum(site.Moved(0, 0, 18), 92, 24, 0.94, 32), Claddings[0]);
    // The opening lies at 42, the top of the two drums of 18 and 24. The hub and blades sit at 40,
    // just below the rim.
    canvas.Shape(Polygon(site.Ring(76, 32, 42)), Colour::Shadow);
    canvas.Glow(hub, 48, Faded(Colour::Ember, 0.8));
    for (const QPointF tip : site.Ring(72, 7, 40))
        canvas.Body(Blade(hub, tip, 24), Colour::Steel);
    // Drawn last, to cover the place where the blades meet.
    DrawSolid(canvas, Drum({hub}, 15, 9, 0.6), Colour::Rust);
}

void PaintHiveRoof(CCanvas& canvas) {
    constexpr QColor roof{128, 150, 150};
    canvas.Fill(Box(canvas.Bounds()), roof);
    // Starts a whole band above the hex, and the bands also run 64 past each side, so no bare edge
    // is left.
    for (int y = -64; y <= HexSize; y += 64) {
        canvas.Fill(Box(QRectF(-64, y + 30, HexSize + 128, 32)), Lit(roof, -0.12));
        for (int x = -16; x <= HexSize; x += 16)
            canvas.Fill(Box(QRectF(x, y, 2, 64)), Faded(Ink(roof), 0.16));
        canvas.Fill(Box(QRectF(-64, y + 28, HexSize + 128, 3)), Lit(roof, 0.3));
        canvas.Fill(Box(QRectF(-64, y + 61, HexSize + 128, 3)), Lit(roof, -0.35));
        for (int x = 42; x < HexSize; x += 128)
            canvas.Shape(Box(QRectF(x, y + 8, 44, 12), 2), Mix(HiveLamp, roof, 0.45), 1.2);
    }
    // Has to come last, since the bands are painted beyond the hex.
    canvas.CutToHex(2);
}

void PaintGreatHall(CCanvas& canvas) {
    const SSite site{{128, 146}};
    const SSite terrace = site.Moved(0, 0, 30);
    QPolygonF feet = terrace.Ring(244, 6);
    StandLit(canvas, Drum(site, 308, 30, 0.98, 12), Colour::Steel, HiveLamp);
    canvas.Stroke(Polygon(terrace.Ring(288, 12)), Faded(Colour::Gold, 0.6), 4);
    // The spokes go down before the buildings, which then cover their ends.
    for (const QPointF foot : feet)
        canvas.Line(terrace.Foot, foot, Claddings[2], 30);
    // The centre joins the list only now, as it needs no spoke to itself.
    feet << terrace.Foot;
    // Sorting lets nearer buildings cover those behind. The centre is recognised by its position,
    // since it may be anywhere in the sorted list.
    for (const QPointF foot : BackToFront(feet)) {
        const bool central = foot == terrace.Foot;
        if (central)
            StandLit(canvas, Drum({foot}, 174, 44, 0.97, 12), Claddings[2], Colour::Gold);
        // The central rotunda is raised by 44, the height of the drum just painted beneath it.
        DrawRotunda(canvas, SSite{foot}.Moved(0, 0, central ? 44 : 0), central ? 138 : 46, central ? 48 : 62);
    }
}
