#include "terrain/nature.h"

#include "props/buildings.h"
#include "props/landforms.h"
#include "props/plants.h"

namespace {

constexpr QColor Mire{70, 78, 50};

// Feet for upright things, moved down so that their bodies, `height` tall, are centred in the hex.
QPolygonF Stands(CCanvas& canvas, int count, double spacing, double margin, double height) {
    return Scatter(canvas.Dice, count, spacing, margin).translated(0, height / 2);
}

void DrawPuddle(CCanvas& canvas, QPointF centre, double radius) {
    constexpr QColor water{82, 128, 122};
    const QPainterPath puddle = Rounded(Lump(canvas.Dice, centre, radius, radius * 0.6, 9, 0.3));
    canvas.Stroke(puddle, Faded(Colour::Grass, 0.7), 7);
    canvas.Shape(puddle, water, 2);
    canvas.Line(centre - QPointF(radius * 0.45, 3), centre - QPointF(0, 3), Lit(water, 0.5), 1.6);
    canvas.Shape(Oval(centre + QPointF(radius * 0.3, 4), 5, 3), Lit(Colour::Grass, 0.2), 0.8);
}

} // namespace

void PaintCliff(CCanvas& canvas) {
    QPolygonF brink;
    for (int i = 0; i <= 16; ++i)
        brink << QPointF(9 + i * 14.8, 108 - 0.3 * (i - 8) * (i - 8) + i % 2 * 7) + canvas.Dice.Offset(3, 5);
    DrawCliff(canvas, brink, 70, Mix(Colour::Stone, Colour::Rust, 0.3));
    for (const double x : {72, 128, 180})
        DrawRubble(canvas, {x, 184}, 24, 4, Colour::Stone);
}

void PaintGentleSlope(CCanvas& canvas) {
    DrawSlope(canvas, {52, 70}, {196, 56}, 28);
    DrawSlope(canvas, {14, 122}, {240, 102}, 36);
    DrawSlope(canvas, {48, 180}, {218, 164}, 30);
}

void PaintMountain(CCanvas& canvas, const QColor& rock) {
    DrawMountain(canvas, QPointF(178, 140) + canvas.Dice.Offset(3, 6), 66, 84, rock);
    DrawMountain(canvas, QPointF(114, 164) + canvas.Dice.Offset(5, 4), 102, 144, rock);
    DrawMountain(canvas, QPointF(150, 202) + canvas.Dice.Offset(8, 3), 50, 58, rock);
}

void PaintVolcano(CCanvas& canvas) {
    DrawVolcano(canvas, {126, 172}, 112, 100, Colour::Basalt);
    DrawSmoke(canvas, {118, 64}, 16, Colour::Concrete);
}

void PaintCraters(CCanvas& canvas) {
    DrawCrater(canvas, QPointF(118, 116) + canvas.Dice.Offset(5, 5), 66);
    DrawCrater(canvas, QPointF(178, 184) + canvas.Dice.Offset(4, 4), 21);
    DrawRubble(canvas, {88, 194}, 24, 4, Colour::Stone);
}

void PaintHills(CCanvas& canvas) {
    DrawHill(canvas, QPointF(146, 104) + canvas.Dice.Offset(8, 4), 80, 58);
    DrawHill(canvas, QPointF(84, 150) + canvas.Dice.Offset(4, 6), 74, 56);
    DrawHill(canvas, QPointF(154, 190) + canvas.Dice.Offset(4, 4), 78, 60);
}

void PaintCrags(CCanvas& canvas, const QColor& rock) {
    DrawPatch(canvas, {128, 146}, 88, Faded(Colour::Earth, 0.3));
    DrawRock(canvas, {164, 136}, 40, 64, rock);
    DrawRock(canvas, {106, 152}, 50, 92, rock);
    DrawRock(canvas, {54, 172}, 22, 24, rock);
    DrawRock(canvas, {158, 188}, 32, 36, rock);
    DrawRubble(canvas, {104, 200}, 24, 5, rock);
}

void PaintBoulders(CCanvas& canvas, const QColor& rock) {
    DrawPatch(canvas, HexCentre, 100, Faded(Colour::Earth, 0.22));
    for (const QPointF foot : Stands(canvas, 26, 28, 24, 6)) {
        const double size = canvas.Dice.Chance(0.45) ? canvas.Dice.Between(13, 19) : canvas.Dice.Between(5, 9);
        DrawRock(canvas, foot, size, size * 0.75, rock);
    }
}

void PaintShiftingSand(CCanvas& canvas, const QColor& sand) {
    DrawSandWhirl(canvas, HexCentre, 104, sand);
}

void PaintJungle(CCanvas& canvas, const SWood& wood) {
    constexpr std::array greens{QColor(94, 144, 62), QColor(116, 154, 60), QColor(76, 136, 76)};
    constexpr QColor deep{26, 84, 62};
    DrawPatch(canvas, HexCentre, 108, Faded(Lit(deep, -0.3), wood.Gloom * 0.65));
    for (const QPointF foot : Stands(canvas, wood.Trees, wood.Spacing, wood.TreeSize + 6, wood.TreeSize * 1.1)) {
        const QColor leaves = Mix(canvas.Dice.Pick(greens), deep, wood.Gloom * 0.6);
        const auto draw = canvas.Dice.Chance(0.22) ? DrawPalm : DrawTree;
        draw(canvas, foot, wood.TreeSize * canvas.Dice.Between(0.85, 1.12), leaves);
    }
}

void PaintSwamp(CCanvas& canvas) {
    DrawPatch(canvas, HexCentre, 112, Mire);
    for (const QPointF centre : Scatter(canvas.Dice, 6, 54, 46))
        DrawPuddle(canvas, centre, canvas.Dice.Between(30, 42));
    for (const QPointF foot : Stands(canvas, 11, 46, 26, 16))
        DrawReeds(canvas, foot, 15, {164, 176, 88});
}

void PaintClaspWeed(CCanvas& canvas) {
    DrawPatch(canvas, HexCentre, 100, Faded(Mire, 0.4));
    for (const QPointF foot : Stands(canvas, 7, 54, 42, 40))
        DrawClaspWeed(canvas, foot, 36, {206, 192, 84});
}

void PaintMonster(CCanvas& canvas) {
    DrawPatch(canvas, HexCentre, 100, Faded(Mire, 0.65));
    DrawMaw(canvas, HexCentre, 88, {178, 62, 78});
}

void PaintAlienPlants(CCanvas& canvas) {
    constexpr QColor violet{146, 88, 182};
    DrawPatch(canvas, HexCentre, 98, Faded(Lit(violet, -0.5), 0.35));
    for (const QPointF foot : Stands(canvas, 8, 48, 42, 36))
        DrawLanternCap(canvas, foot, canvas.Dice.Between(16, 31), violet);
}
