#include "terrain/sites.h"

#include "props/buildings.h"
#include "props/defences.h"
#include "props/landforms.h"

namespace {

void DrawYard(CCanvas& canvas, const QColor& colour, EState state = EState::Intact) {
    DrawPatch(canvas, {128, 134}, 106, Faded(state == EState::Ruined ? Mix(colour, Colour::Soot, 0.55) : colour, 0.6));
}

double Askew(CDice& dice) {
    return dice.Pick(std::array{-0.09, -0.06, 0.06, 0.09});
}

void DrawRails(CCanvas& canvas, const QPainterPath& line) {
    for (double share = 0; share <= 1; share += 0.125)
        canvas.Line(line.pointAtPercent(share) - QPointF(8, 0), line.pointAtPercent(share) + QPointF(8, 0),
                    Colour::Wood, 3);
    for (const double side : {-5, 5})
        canvas.Stroke(line.translated(side, 0), Colour::Soot, 1.8);
}

void DrawRampart(CCanvas& canvas, const SSite& site, double length, double depth) {
    Stand(canvas, Block(site, length, depth, 24), Colour::Stone);
}

} // namespace

void PaintSettlement(CCanvas& canvas, EState state) {
    constexpr QPointF plots[] = {{122, 76}, {62, 114}, {188, 112}, {126, 142}, {64, 174}, {188, 174}, {126, 208}};
    constexpr std::array roofs{Colour::Brick, QColor(204, 112, 66), Colour::Brick, QColor(100, 120, 146)};
    const auto draw = state == EState::Ruined ? DrawRuin : DrawHouse;
    DrawYard(canvas, Mix(Colour::Sand, Colour::Earth, 0.4), state);
    for (const QPointF plot : plots) {
        CDice& dice = canvas.Dice;
        draw(canvas, {.Site = {plot + dice.Offset(4, 3), Askew(dice)},
                      .Width = dice.Between(42, 52),
                      .Depth = 30,
                      .Height = dice.Chance(0.3) ? 33.0 : 21.0,
                      .Roof = dice.Pick(roofs)});
    }
}

void PaintCamp(CCanvas& canvas, EState state) {
    constexpr std::array hides{QColor(196, 116, 52), QColor(62, 132, 132), QColor(170, 72, 52)};
    constexpr QPointF centre{126, 146};
    const auto draw = state == EState::Ruined ? DrawBurntTent : DrawTent;
    DrawYard(canvas, Colour::Earth, state);
    if (state == EState::Intact)
        DrawCampfire(canvas, centre - QPointF(0, 4));
    for (const QPointF foot : BackToFront(SSite{centre, 0.15}.Ring(78, 5))) {
        const double radius = canvas.Dice.Between(28, 33);
        draw(canvas, foot, radius, canvas.Dice.Pick(hides));
    }
}

void PaintFactory(CCanvas& canvas, EState state) {
    const bool intact = state == EState::Intact;
    const auto draw = intact ? DrawHall : DrawRuin;
    const QColor brick = Mix(Colour::Brick, Colour::Stone, 0.25);
    DrawYard(canvas, Colour::Ash, state);
    for (const QPointF foot : {QPointF(108, 120), QPointF(144, 126)}) {
        const double height = intact ? 66 : canvas.Dice.Between(24, 56);
        DrawChimney(canvas, foot, height, intact ? brick : Lit(brick, -0.3));
        DrawSmoke(canvas, foot - QPointF(0, height + 2), 13, intact ? Colour::Plaster : Colour::Soot);
    }
    draw(canvas, {{{106, 152}, 0.05}, 126, 58, 34, brick, Colour::Steel});
    DrawSilo(canvas, {206, 156}, 20, intact ? Colour::Concrete : Lit(Colour::Rust, -0.25));
    draw(canvas, {{{142, 204}, 0.05}, 58, 30, 20, Colour::Concrete, Colour::Steel});
}

void PaintOreMine(CCanvas& canvas) {
    DrawYard(canvas, Colour::Earth);
    DrawMountain(canvas, {164, 112}, 60, 60, Mix(Colour::Rust, Colour::Stone, 0.5));
    DrawRails(canvas, Curve({88, 150}, {88, 190}, {128, 224}));
    DrawHeadframe(canvas, {88, 142}, 76);
    DrawHouse(canvas, {{{174, 170}, -0.07}, 52, 34, 22, Lit(Colour::Wood, 0.3), Colour::Steel});
    Stand(canvas, Block({{102, 196}, 0.12}, 22, 15, 13, 1.25), Colour::Steel);
    DrawRubble(canvas, {102, 182}, 6, 3, Colour::Gold);
    DrawRubble(canvas, {52, 176}, 15, 6, Colour::Gold);
}

void PaintFortification(CCanvas& canvas) {
    DrawYard(canvas, Colour::Earth);
    DrawBunker(canvas, {98, 104}, 46, Colour::Concrete);
    DrawBunker(canvas, {170, 138}, 38, Colour::Concrete);
    DrawSandbags(canvas, Curve({34, 132}, {86, 214}, {212, 174}), 3);
    for (const QPointF foot :
         {QPointF(176, 76), QPointF(204, 94), QPointF(84, 204), QPointF(164, 212), QPointF(124, 220)})
        DrawTankTrap(canvas, foot);
}

void PaintStrongpoint(CCanvas& canvas) {
    const SSite site{{124, 152}, 0.02};
    const auto drawWall = [&](double y) {
        DrawRampart(canvas, site.Moved(0, y), 130, 13);
        for (const double x : {-68, 68})
            DrawTower(canvas, site.At(x, y), 19, 40, Lit(Colour::Stone, 0.15));
    };
    DrawYard(canvas, Colour::Ash);
    canvas.Fill(Polygon(site.Rectangle(136, 120)), Lit(Colour::Stone, -0.25));
    drawWall(-60);
    for (const double x : {-68, 68})
        DrawRampart(canvas, site.Moved(x, 8), 13, 104);
    DrawBunker(canvas, site.At(0, -14), 46, Colour::Concrete);
    DrawTurret(canvas, {site.At(0, -14, 33), 0.93}, 22, Colour::Steel);
    drawWall(60);
    canvas.Shape(Box({site.At(-10, 67, 18), QSizeF(20, 18)}, 3), Lit(Colour::Wood, -0.3));
}

void PaintTrenches(CCanvas& canvas) {
    DrawTrench(canvas,
               Polyline({{30, 142}, {62, 142}, {84, 110}, {124, 110}, {146, 150}, {184, 150}, {202, 122}, {226, 122}}));
    for (const QPointF foot : {QPointF(96, 62), QPointF(132, 54), QPointF(168, 70)})
        DrawTankTrap(canvas, foot);
    DrawSandbags(canvas, Curve({84, 196}, {112, 168}, {142, 202}), 2);
}

void PaintMachineGraveyard(CCanvas& canvas) {
    DrawYard(canvas, Colour::Rust, EState::Ruined);
    DrawWreck(canvas, {{140, 80}, Askew(canvas.Dice)}, Colour::Rust);
    DrawCog(canvas, {76, 80}, 19, Colour::Steel);
    DrawCog(canvas, {204, 118}, 16, Colour::Rust);
    DrawRubble(canvas, {140, 126}, 26, 6, Colour::Steel);
    DrawWreck(canvas, {{72, 150}, Askew(canvas.Dice)}, Mix(Colour::Steel, Colour::Leaf, 0.3));
    DrawWreck(canvas, {{166, 180}, Askew(canvas.Dice)}, Lit(Colour::Rust, 0.12));
    DrawCog(canvas, {106, 202}, 22, Colour::Rust);
}
