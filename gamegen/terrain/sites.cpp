/*
 * Paints whole hexes of settlements, camps, factories, mines and defences onto a canvas. Most
 * painters lay down a yard first and then hand Arrange a list of props, each a count, a radius and
 * a function that draws one at a given foot; the mine, the forts and the trenches use fixed
 * coordinates instead. The state travels from the painter into the draw functions, which swap
 * whole or ruined versions. Variety comes from the canvas's shared dice, so adding, dropping or
 * reordering a roll changes what later rolls give. Things at a greater y stand nearer the viewer,
 * so fixed scenes are mostly drawn from back to front.
 */
#include "terrain/sites.h"

#include "props/buildings.h"
#include "props/defences.h"
#include "props/landforms.h"
#include "props/plants.h"

namespace {

// None of the four angles is 0, so whatever is placed with this stands slightly crooked.
double Askew(CDice& dice) {
    return dice.Pick(std::array{-0.09, -0.06, 0.06, 0.09});
}

// Sleepers and rails are offset in x alone, whatever way the line runs, so this suits a line that
// goes mainly up or down the canvas.
void DrawRails(CCanvas& canvas, const QPainterPath& line) {
    // An eighth is exact in binary, so the sum reaches 1 without rounding and the ninth sleeper
    // falls on the line's end. A step such as 0.1 could miss it.
    for (double share = 0; share <= 1; share += 0.125)
        canvas.Line(line.pointAtPercent(share) - QPointF(8, 0), line.pointAtPercent(share) + QPointF(8, 0),
                    Colour::Wood, 3);
    // The rails come second so that they lie on top of the sleepers.
    for (const double side : {-5, 5})
        canvas.Stroke(line.translated(side, 0), Colour::Soot, 1.8);
}

void DrawRampart(CCanvas& canvas, const SSite& site, double length, double depth) {
    Stand(canvas, Block(site, length, depth, 24), Colour::Stone);
}

void DrawDwelling(CCanvas& canvas, QPointF foot, double radius, EState state) {
    // Brick is listed twice, so it has two chances in four.
    constexpr std::array roofs{Colour::Brick, QColor(204, 112, 66), Colour::Brick, QColor(100, 120, 146)};
    const auto draw = state == EState::Ruined ? DrawRuin : DrawHouse;
    CDice& dice = canvas.Dice;
    // Braces evaluate their values from left to right, so the rolls come in a fixed order: angle,
    // height, roof. Moving them into separate function arguments would lose that guarantee.
    draw(canvas, {.Site = {foot, Askew(dice)},
                  .Width = radius * 1.55,
                  .Depth = radius,
                  .Height = dice.Chance(0.3) ? 33.0 : 21.0,
                  .Roof = dice.Pick(roofs)});
}

// With a radius of 44 the hall is 57.2 wide around -11 and so ends at 17.6, while the tower, 24
// wide around 24.2, begins at 12.2. They overlap by 5.4, and the tower, drawn later and 4 nearer
// the viewer, covers the joint.
void DrawBelfry(CCanvas& canvas, QPointF foot, double radius, EState state) {
    const SSite site{foot, 0.07};
    const SSite tower = site.Moved(radius * 0.55, 4);
    const auto draw = state == EState::Ruined ? DrawRuin : DrawHouse;
    draw(canvas, {site.Moved(-radius * 0.25, 0), radius * 1.3, 36, 30, Colour::Plaster, Colour::Steel});
    // A ruined tower stops at 48 instead of 64 and gets neither the gold oval nor the steel top.
    if (state == EState::Ruined)
        return DrawRuin(canvas, {tower, 24, 24, 48});
    Stand(canvas, Block(tower, 24, 24, 64), Colour::Plaster);
    // 12 is half the tower's depth, which puts the oval on the front face.
    canvas.Shape(Oval(tower.At(0, 12, 51), 5, 6), Colour::Gold);
    DrawSolid(canvas, Block(tower.Moved(0, 0, 64), 29, 29, 30, 0.02), Colour::Steel);
}

// The base is 9 high and the shaft 44, so the column ends at 53; the perch at 58 leaves the bird's
// body room to reach down to it. Change these heights together.
void DrawEagleColumn(CCanvas& canvas, const SSite& site) {
    const QPointF perch = site.At(0, 0, 58);
    Stand(canvas, Block(site, 18, 18, 9), Colour::Stone);
    Stand(canvas, Drum(site.Moved(0, 0, 9), 6, 44, 0.8), Colour::Plaster);
    // The tips are offsets from the perch for one wing, and the negative y points up the canvas.
    // Multiplying x by the side mirrors them.
    for (const double side : {-1, 1})
        for (const QPointF tip : {QPointF(13, -3), QPointF(17, -10), QPointF(17, -19)})
            canvas.Shape(Blade(perch, perch + QPointF(side * tip.x(), tip.y()), 7), Colour::Gold, 1);
    canvas.Shape(Blade(perch + QPointF(0, 7), perch - QPointF(0, 13), 8), Colour::Gold, 1);
}

void DrawEagleSquare(CCanvas& canvas, QPointF foot, double radius) {
    canvas.Shape(Polygon(SSite{foot}.Ring(radius, 16)), Colour::Concrete, 1);
    for (const double side : {-0.46, 0.46})
        DrawEagleColumn(canvas, {foot + QPointF(side * radius, 0), 0.06});
}

// Without a landmark, the default adds two more dwellings, so an intact settlement then has eight.
// Eagles takes no state and looks the same in either.
SProp Landmark(ELandmark landmark, EState state) {
    switch (landmark) {
    case ELandmark::Belfry:
        return Prop(1, 44, DrawBelfry, state);
    case ELandmark::Granary:
        return Prop(2, 19, DrawSilo, state == EState::Ruined ? Colour::Basalt : Colour::Sand);
    case ELandmark::Eagles:
        return Prop(1, 46, DrawEagleSquare);
    default:
        return Prop(2, 30, DrawDwelling, state);
    }
}

// The height grows more slowly than the plan: a radius of 62 gives a shed 111.6 wide, 55.8 deep
// and about 34 high.
void DrawShed(CCanvas& canvas, QPointF foot, double radius, EState state, const SWorks& works) {
    const auto draw = state == EState::Ruined ? DrawRuin : DrawHall;
    draw(canvas,
         {{foot, Askew(canvas.Dice) * 0.7}, radius * 1.8, radius * 0.9, 12 + radius * 0.36, works.Walls, works.Roofs});
}

// The unnamed radius keeps the signature that props are drawn with. An intact stack is sized so
// that its top comes to y 42: a foot at 100 gives a height of 58. Feet above 72 or below 120 meet
// the limits of 30 and 78. A ruined one rolls its height instead.
void DrawStack(CCanvas& canvas, QPointF foot, double, EState state, const QColor& colour) {
    const bool intact = state == EState::Intact;
    const double height = intact ? std::clamp(foot.y() - 42, 30.0, 78.0) : canvas.Dice.Between(24, 56);
    DrawChimney(canvas, foot, height, intact ? colour : Lit(colour, -0.3));
    DrawSmoke(canvas, foot - QPointF(0, height + 2), 13, intact ? Colour::Plaster : Colour::Soot);
}

// The middle point lies 1.3 radii down the canvas, so the bags bulge towards the viewer. Callers
// draw this last, in front of what it shelters.
void DrawBreastwork(CCanvas& canvas, QPointF foot, double radius) {
    DrawSandbags(canvas, Curve(foot - QPointF(radius, 0), foot + QPointF(0, radius * 1.3), foot + QPointF(radius, 0)),
                 2);
}

void DrawPillbox(CCanvas& canvas, QPointF foot, double radius) {
    DrawBunker(canvas, foot - QPointF(0, 6), radius * 0.82, Colour::Concrete);
    DrawBreastwork(canvas, foot + QPointF(0, 6), radius);
}

void DrawGunPit(CCanvas& canvas, QPointF foot, double radius) {
    canvas.Shape(Oval(foot, radius * 0.9, radius * 0.6), Lit(Colour::Earth, -0.3));
    DrawTurret(canvas, {foot, canvas.Dice.Chance(0.5) ? 0.93 : 0.57}, radius * 0.5,
               Mix(Colour::Steel, Colour::Leaf, 0.3));
    DrawBreastwork(canvas, foot, radius);
}

// The fort's plan, shared by walls, gate, keeps and the wing's link, which must agree on it. The
// wall lines run from x 36 to 208 and from y 88 to 212.
constexpr SSite FortSite{{122, 150}};
constexpr double FortHalfWidth = 86;
constexpr double FortHalfDepth = 62;

// Walls and corner towers around what `drawKeep` draws.
void DrawFort(CCanvas& canvas, const std::function<void()>& drawKeep) {
    // The towers follow the rampart so that they cover its ends.
    const auto drawWall = [&](double y) {
        DrawRampart(canvas, FortSite.Moved(0, y), 2 * FortHalfWidth, 13);
        for (const double x : {-FortHalfWidth, FortHalfWidth})
            DrawTower(canvas, FortSite.At(x, y), 19, 40, Lit(Colour::Stone, 0.15));
    };
    canvas.Fill(Polygon(FortSite.Rectangle(2 * FortHalfWidth, 2 * FortHalfDepth)), Lit(Colour::Stone, -0.25));
    // From here the order is back wall, side walls, keep, front wall, gate, so that nearer parts
    // hide farther ones.
    drawWall(-FortHalfDepth);
    // Shifted by 8 and shortened by 16, each side wall starts 16 in front of the back wall's line
    // and still ends on the front wall's line.
    for (const double x : {-FortHalfWidth, FortHalfWidth})
        DrawRampart(canvas, FortSite.Moved(x, 8), 13, 2 * FortHalfDepth - 16);
    drawKeep();
    drawWall(FortHalfDepth);
    // The front wall is 13 thick, so its face lies 6.5 before its line; 7 puts the gate just clear
    // of it. The box hangs from height 18 and is 18 tall, so it reaches the ground.
    canvas.Shape(Box({FortSite.At(-10, FortHalfDepth + 7, 18), QSizeF(20, 18)}, 3), Lit(Colour::Wood, -0.3));
}

} // namespace

void DrawYard(CCanvas& canvas, const QColor& colour, EState state) {
    DrawPatch(canvas, {128, 134}, 110, Faded(state == EState::Ruined ? Mix(colour, Colour::Soot, 0.55) : colour, 0.55));
}

// The state is captured by value because the function outlives this call inside the prop.
SProp Tents(int count, double radius, EState state) {
    return {count, radius, [state](CCanvas& canvas, QPointF foot, double size) {
                constexpr std::array hides{QColor(196, 116, 52), QColor(62, 132, 132), QColor(170, 72, 52)};
                const auto draw = state == EState::Ruined ? DrawBurntTent : DrawTent;
                draw(canvas, foot, size * 0.85, canvas.Dice.Pick(hides));
            }};
}

// In ruins the count is 0, so callers can list a hearth without testing the state themselves.
SProp Hearth(EState state) {
    return {state == EState::Intact ? 1 : 0, 24,
            [](CCanvas& canvas, QPointF foot, double) { DrawCampfire(canvas, foot - QPointF(0, 8)); }};
}

// The yard has to come first, or it would cover the buildings. Ruins get fewer but wider plots,
// four of 34 instead of six of 30.
void PaintSettlement(CCanvas& canvas, EState state, ELandmark landmark) {
    const auto drawTree = state == EState::Ruined ? DrawDeadTree : DrawTree;
    DrawYard(canvas, Mix(Colour::Sand, Colour::Earth, 0.4), state);
    Arrange(canvas, {Landmark(landmark, state),
                     Prop(state == EState::Ruined ? 4 : 6, state == EState::Ruined ? 34 : 30, DrawDwelling, state),
                     Prop(4, 14, drawTree, state == EState::Ruined ? Colour::Basalt : Lit(Colour::Leaf, 0.1))});
}

void PaintCamp(CCanvas& canvas, EState state) {
    DrawYard(canvas, Colour::Earth, state);
    Arrange(canvas, {Tents(1, 45, state), Tents(5, 30, state), Hearth(state)});
}

// The stacks take the colour of the main shed's walls, and the smaller shed has concrete walls
// under the same roofs, so one SWorks ties the whole plant together.
void PaintFactory(CCanvas& canvas, EState state, const SWorks& works) {
    DrawYard(canvas, Colour::Ash, state);
    Arrange(canvas,
            {Prop(1, 62, DrawShed, state, works), Prop(1, 38, DrawShed, state, SWorks{Colour::Concrete, works.Roofs}),
             Prop(2, 16, DrawStack, state, works.Walls),
             Prop(2, 20, DrawSilo, state == EState::Intact ? Colour::Concrete : Lit(Colour::Rust, -0.25))});
}

void PaintOreMine(CCanvas& canvas) {
    DrawYard(canvas, Colour::Earth);
    DrawMountain(canvas, {164, 112}, 60, 60, Mix(Colour::Rust, Colour::Stone, 0.5));
    DrawRails(canvas, Curve({88, 150}, {88, 190}, {128, 224}));
    DrawHeadframe(canvas, {88, 142}, 76);
    DrawHouse(canvas, {{{174, 170}, -0.07}, 52, 34, 22, Lit(Colour::Wood, 0.3), Colour::Steel});
    Stand(canvas, Block({{102, 196}, 0.12}, 22, 15, 13, 1.25), Colour::Steel);
    // Gold heaped at y 182 shows at the top of the steel block, whose foot is at 196 and whose
    // height is 13. It must be drawn after the block and move with it.
    DrawRubble(canvas, {102, 182}, 6, 3, Colour::Gold);
    DrawRubble(canvas, {52, 176}, 15, 6, Colour::Gold);
}

void PaintFortification(CCanvas& canvas, int bunkers, int guns) {
    DrawYard(canvas, Colour::Earth);
    // DrawTankTrap takes no size, so a lambda drops the one that props are given.
    Arrange(canvas, {Prop(bunkers, 48, DrawPillbox),
                     Prop(guns, 42, DrawGunPit),
                     Prop(1, 28, DrawBreastwork),
                     {7, 12, [](CCanvas& on, QPointF foot, double) { DrawTankTrap(on, foot); }}});
}

void PaintStrongpoint(CCanvas& canvas) {
    DrawFort(canvas, [&] {
        DrawBunker(canvas, FortSite.At(0, -10), 54, Colour::Concrete);
        // The turret shares the bunker's place but is raised by 38, so it sits on top and must
        // follow it.
        DrawTurret(canvas, {FortSite.At(0, -10, 38), 0.93}, 26, Colour::Steel);
    });
}

// The link is centred half a hex to the east, midway between this fort and an equal one next door.
// The gap is measured between their facing wall lines.
void PaintStrongpointWing(CCanvas& canvas) {
    const SSite link = FortSite.Moved(HexSize / 2.0, 0);
    const double gap = HexSize - 2 * FortHalfWidth;
    canvas.Fill(Polygon(link.Rectangle(gap - 4, 2 * FortHalfDepth)), Lit(Colour::Stone, -0.25));
    // Moved by -8 and shortened by 16, each rampart starts on this fort's east wall line and stops
    // 16 short of the neighbour's. The fort is drawn afterwards, so its towers cover the near
    // joint.
    for (const double y : {-FortHalfDepth, FortHalfDepth})
        DrawRampart(canvas, link.Moved(-8, y), gap - 16, 13);
    DrawFort(canvas, [&] {
        DrawHouse(canvas, {FortSite.Moved(-26, -6), 84, 44, 34, Colour::Concrete, Colour::Steel});
        DrawTower(canvas, FortSite.At(46, -4), 24, 66, Colour::Concrete);
    });
}

// The traps stay above y 110, where the trench is highest, and the sandbags below 150, where it is
// lowest, so the three do not collide.
void PaintTrenches(CCanvas& canvas) {
    DrawTrench(canvas,
               Polyline({{30, 142}, {62, 142}, {84, 110}, {124, 110}, {146, 150}, {184, 150}, {202, 122}, {226, 122}}));
    for (const QPointF foot : {QPointF(96, 62), QPointF(132, 54), QPointF(168, 70)})
        DrawTankTrap(canvas, foot);
    DrawSandbags(canvas, Curve({84, 196}, {112, 168}, {142, 202}), 2);
}

void PaintMachineGraveyard(CCanvas& canvas, const QColor& metal) {
    // Capturing the metal by reference is enough here, since the props are used up before this
    // function returns.
    const auto drawWreck = [&](CCanvas& on, QPointF foot, double) {
        const SSite site{foot, Askew(on.Dice)};
        DrawWreck(on, site, on.Dice.Pick(std::array{metal, Lit(metal, 0.15), Mix(Colour::Steel, Colour::Leaf, 0.3)}));
    };
    DrawYard(canvas, metal, EState::Ruined);
    Arrange(canvas, {Prop(3, 42, drawWreck), Prop(2, 20, DrawCog, Colour::Rust), Prop(2, 15, DrawCog, Colour::Steel),
                     Prop(3, 16, DrawRubble, 4, metal)});
}
