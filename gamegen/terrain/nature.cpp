/*
 * Paints natural terrain in three ways: landforms at set places with small random offsets, props
 * spread by Arrange, and plants or rocks drawn one by one on scattered feet. Patches, floors and
 * puddles go down before whatever stands on them, because later strokes cover earlier ones. For
 * woods, SWood sets the number, size, spacing and darkness, while a margin keeps growth away from
 * the rim. Every step rolls the same dice, so the order of rolls decides the variant.
 */
#include "terrain/nature.h"

#include "kit/arrangement.h"
#include "kit/noise.h"
#include "props/buildings.h"
#include "props/landforms.h"
#include "props/plants.h"

namespace {

constexpr QColor Mire{70, 78, 50};

// Feet for upright things, moved down so that their bodies, `height` tall, are centred in the hex.
QPolygonF Stands(CCanvas& canvas, int count, double spacing, double margin, double height) {
    // A body 40 tall gets its foot 20 below the scattered point, and so reaches 20 above it.
    return Scatter(canvas.Dice, count, spacing, margin).translated(0, height / 2);
}

void DrawPuddle(CCanvas& canvas, QPointF centre, double radius) {
    constexpr QColor water{82, 128, 122};
    const QPainterPath puddle = Rounded(Lump(canvas.Dice, centre, radius, radius * 0.6, 9, 0.3));
    // The wide green stroke comes first. The water then covers its inner half and leaves a grassy
    // rim.
    canvas.Stroke(puddle, Faded(Colour::Grass, 0.7), 7);
    canvas.Shape(puddle, water, 2);
    canvas.Line(centre - QPointF(radius * 0.45, 3), centre - QPointF(0, 3), Lit(water, 0.5), 1.6);
    canvas.Shape(Oval(centre + QPointF(radius * 0.3, 4), 5, 3), Lit(Colour::Grass, 0.2), 0.8);
}

// The ground beneath plants, with a soft and ragged rim.
void DrawFloor(CCanvas& canvas, const QColor& colour, double margin) {
    // One noise makes the broad bays and the other the small nooks, each with a seed of its own.
    const CNoise bays(5, canvas.Dice.Seed(), 0), nooks(13, canvas.Dice.Seed(), 0);
    canvas.Shade([&](QPointF point) {
        const double depth = RoundedDepth(point) - margin;
        // The noise pushes the rim in and out, but fades to nothing at a depth of -34. That is
        // already below -26, where the colour is gone, so the floor ends there however strong the
        // noise is.
        return Faded(colour, Ramp(-26, 14, depth + Ramp(-34, -10, depth) * (26 * bays(point) + 14 * nooks(point))));
    });
}

// Steepness and rock come after the size, so that Prop can take them as extra arguments.
void DrawCrag(CCanvas& canvas, QPointF foot, double radius, double steepness, const QColor& rock) {
    DrawRock(canvas, foot, radius * 1.15, radius * steepness * canvas.Dice.Between(0.85, 1.15), rock);
}

} // namespace

void PaintCliff(CCanvas& canvas) {
    QPolygonF brink;
    // Seventeen points on an arch: y is 108 in the middle and about 89 at both ends, with every
    // other point 7 lower for a jagged edge.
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

// The peaks are painted from back to front, with feet at 140, 164 and 202, so the small one in
// front overlaps the main one.
void PaintMountain(CCanvas& canvas, const QColor& rock) {
    DrawMountain(canvas, QPointF(178, 140) + canvas.Dice.Offset(3, 6), 66, 84, rock);
    DrawMountain(canvas, QPointF(114, 164) + canvas.Dice.Offset(5, 4), 102, 144, rock);
    DrawMountain(canvas, QPointF(150, 202) + canvas.Dice.Offset(8, 3), 50, 58, rock);
}

void PaintVolcano(CCanvas& canvas) {
    DrawVolcano(canvas, {126, 172}, 112, 100, Colour::Basalt);
    DrawSmoke(canvas, {118, 64}, 16, Colour::Concrete);
}

void PaintCraters(CCanvas& canvas, const QColor& soil, double radius, int count) {
    // Craters fill only 0.85 of the size they are given, which leaves some ground between them.
    const auto draw = [&](CCanvas& on, QPointF centre, double size) { DrawCrater(on, centre, size * 0.85, soil); };
    Arrange(canvas, {Prop(count, radius * 1.1, draw), Prop(2, 19, draw),
                     Prop(3, 12, DrawRubble, 3, Mix(soil, Colour::Stone, 0.6))});
}

void PaintHills(CCanvas& canvas) {
    DrawHill(canvas, QPointF(146, 104) + canvas.Dice.Offset(8, 4), 80, 58);
    DrawHill(canvas, QPointF(84, 150) + canvas.Dice.Offset(4, 6), 74, 56);
    DrawHill(canvas, QPointF(154, 190) + canvas.Dice.Offset(4, 4), 78, 60);
}

void PaintCrags(CCanvas& canvas, const QColor& rock, int spires) {
    DrawPatch(canvas, {128, 140}, 100, Faded(Lit(rock, -0.3), 0.35));
    // More spires are thinner ones: 2 get a size of 44, and 4 get 28. The count must stay below 8,
    // where the size would turn negative.
    Arrange(canvas, {Prop(spires, 60 - 8 * spires, DrawCrag, 1.7, rock), Prop(3, 25, DrawCrag, 1.2, rock),
                     Prop(4, 13, DrawCrag, 0.9, rock), Prop(3, 14, DrawRubble, 3, rock)});
}

void PaintBoulders(CCanvas& canvas, const QColor& rock) {
    DrawPatch(canvas, HexCentre, 108, Faded(Lit(rock, -0.3), 0.2));
    for (const QPointF foot : Stands(canvas, 30, 30, 20, 6)) {
        // Either clearly large or clearly small, with nothing from 9 to 13, so the field doesn't
        // look uniform.
        const double size = canvas.Dice.Chance(0.45) ? canvas.Dice.Between(13, 19) : canvas.Dice.Between(5, 9);
        DrawRock(canvas, foot, size, size * 0.75, rock);
    }
}

void PaintShiftingSand(CCanvas& canvas, const QColor& sand) {
    DrawSandWhirl(canvas, HexCentre, 104, sand);
}

void PaintSinkholes(CCanvas& canvas, const QColor& sand) {
    Arrange(canvas, {Prop(1, 70, DrawSandWhirl, sand), Prop(2, 46, DrawSandWhirl, sand)});
}

void PaintJungle(CCanvas& canvas, const SWood& wood, double margin) {
    constexpr std::array greens{QColor(94, 144, 62), QColor(116, 154, 60), QColor(76, 136, 76), QColor(134, 156, 66)};
    constexpr QColor deep{26, 84, 62};
    // At a gloom of 0, as in SparseWood, the floor is fully transparent and the ground shows
    // through.
    DrawFloor(canvas, Faded(Lit(deep, -0.3), wood.Gloom * 0.6), margin + 6);
    // Open woods keep farther from the rim: the extra margin is 10 at a gloom of 0 and -2 at 1.
    // With Joining, that makes 17 and 5.
    for (const QPointF foot :
         Stands(canvas, wood.Trees, wood.Spacing, margin + 12 * (1 - wood.Gloom) - 2, wood.TreeSize * 1.5)) {
        const QColor leaves = Mix(canvas.Dice.Pick(greens), deep, wood.Gloom * 0.6);
        // Both functions share a signature, so one call serves for either. About one plant in
        // seven is a palm.
        const auto draw = canvas.Dice.Chance(0.14) ? DrawPalm : DrawTree;
        draw(canvas, foot, wood.TreeSize * canvas.Dice.Between(0.78, 1.15), leaves);
    }
}

void PaintDeadWood(CCanvas& canvas, const SWood& wood) {
    constexpr std::array barks{QColor(204, 190, 166), QColor(160, 134, 104), QColor(122, 96, 76)};
    DrawFloor(canvas, Faded(Ink(Colour::Earth), wood.Gloom * 0.36), Joining + 6);
    // Multiplying before the whole-number division keeps the share close to four fifths: 32 trees
    // become 25, and 10 become 8.
    for (const QPointF foot : Stands(canvas, wood.Trees * 4 / 5, wood.Spacing, Joining + 4, wood.TreeSize * 1.5)) {
        // Picked in a statement of its own: C++ leaves the order of arguments open, so two rolls
        // within one call could differ between compilers.
        const QColor bark = canvas.Dice.Pick(barks);
        DrawDeadTree(canvas, foot, wood.TreeSize * canvas.Dice.Between(0.8, 1.15), bark);
    }
}

void PaintSwamp(CCanvas& canvas, double margin) {
    // The floor reaches 6 farther out than the reeds, while the puddles below keep 18 farther in.
    // The reeds come last and can stand in front of the water.
    DrawFloor(canvas, Faded(Mix(Mire, Colour::Leaf, 0.25), 0.72), margin - 6);
    for (const QPointF centre : Scatter(canvas.Dice, 8, 60, margin + 18))
        DrawPuddle(canvas, centre, canvas.Dice.Between(24, 42));
    for (const QPointF foot : Stands(canvas, 16, 42, margin, 16))
        DrawReeds(canvas, foot, canvas.Dice.Between(10, 16), {164, 176, 88});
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

void PaintMonsterBrood(CCanvas& canvas) {
    DrawPatch(canvas, HexCentre, 104, Faded(Mire, 0.65));
    // One large maw and two smaller ones, each kind in its own colour.
    Arrange(canvas, {Prop(1, 60, DrawMaw, QColor(164, 60, 96)), Prop(2, 40, DrawMaw, QColor(190, 84, 70))});
}

void PaintAlienPlants(CCanvas& canvas) {
    constexpr QColor violet{146, 88, 182};
    DrawPatch(canvas, HexCentre, 98, Faded(Lit(violet, -0.5), 0.35));
    // The feet are set for a common height of 36, although the size of each cap is rolled
    // separately.
    for (const QPointF foot : Stands(canvas, 8, 48, 42, 36))
        DrawLanternCap(canvas, foot, canvas.Dice.Between(16, 31), violet);
}
