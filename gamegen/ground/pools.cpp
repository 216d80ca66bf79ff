/*
 * Paints the liquid grounds. Water and toxic pools share one shaded body, told apart by colours
 * and by the strength of the light net, and then get waves or bubbles on top. Lava is shaded in a
 * single pass from a cell pattern, with melt along the cell borders and crust inside. The family
 * number is fixed for each liquid and the variant comes from the canvas's dice.
 */
#include "ground/ground.h"
#include "kit/noise.h"

namespace {

// A liquid with slow swells and, as strong as `veins`, a net of light on its bed.
void PaintLiquid(CCanvas& canvas, uint32_t family, const QColor& dark, const QColor& light, double veins) {
    const uint32_t variant = canvas.Dice.Seed();
    const CNoise swell(6, family, variant), across(12, family, variant), down(13, family, variant);
    const CNoise net(7, family, variant);
    canvas.Shade([&](QPointF point) {
        // The two shifts come from noises with different cell counts, so they do not move in step.
        // Swell and net are both looked up at the bent point and so warp together.
        const QPointF bent = point + QPointF(across(point), down(point)) * 7;
        const QColor body = Mix(dark, light, 0.5 + 0.5 * swell(bent));
        // The net is brightest on a cell border and gone 2.6 away from it. With veins of 0.16, a
        // point 1.3 away is lit by 0.08.
        return Lit(body, veins * Ramp(2.6, 0, net.Cell(bent).Border));
    });
}

void PaintWaves(CCanvas& canvas, uint32_t family, double chance, const QColor& crest) {
    CNoise(6, family, canvas.Dice.Seed()).ForEachPlace([&](QPointF place, CDice& dice) {
        // The width is rolled even for waves that are then left out. Moving it below the chance
        // would change which waves appear.
        const double width = dice.Between(10, 18);
        QPainterPath wave = Curve(place + QPointF(-width, 0), place + QPointF(-width / 3, 3), place - QPointF(0, 4));
        wave.quadTo(place + QPointF(width / 3, 3), place + QPointF(width, 0));
        if (dice.Chance(chance)) {
            canvas.Stroke(wave.translated(1, 2.5), Faded(Colour::Shadow, 0.1), 3);
            canvas.Stroke(wave, Faded(crest, dice.Between(0.4, 0.8)), 1.9);
        }
    });
}

void PaintBubbles(CCanvas& canvas, uint32_t family, const QColor& colour, const QColor& fumes) {
    CNoise(6, family, canvas.Dice.Seed()).ForEachPlace([&](QPointF place, CDice& dice) {
        if (dice.Chance(0.45))
            return;
        const double size = dice.Between(3, 7);
        canvas.Glow(place, 21, fumes);
        canvas.Stroke(Oval(place, size * 2.3, size * 1.5), Faded(colour, 0.5), 1.5);
        canvas.Fill(Oval(place + QPointF(1, 1), size, size * 0.8), Faded(Colour::Shadow, 0.25));
        canvas.Fill(Oval(place, size, size * 0.8), colour);
        canvas.Fill(Oval(place - QPointF(size, size) / 3, size / 3, size / 4), Colour::Sunlight);
    });
}

} // namespace

void PaintDeepWater(CCanvas& canvas) {
    PaintLiquid(canvas, 5, Lit(Colour::Sea, -0.1), Mix(Colour::Sea, Colour::Shallows, 0.16), 0.02);
    PaintWaves(canvas, 5, 0.6, Lit(Colour::Shallows, 0.1));
}

void PaintShallowWater(CCanvas& canvas) {
    PaintLiquid(canvas, 6, Mix(Colour::Shallows, Colour::Sea, 0.16), Mix(Colour::Shallows, Colour::Sand, 0.14), 0.15);
    PaintWaves(canvas, 6, 0.2, Lit(Colour::Shallows, 0.7));
}

void PaintThermalWater(CCanvas& canvas) {
    PaintLiquid(canvas, 7, {92, 174, 166}, {146, 204, 188}, 0.05);
    PaintBubbles(canvas, 7, {208, 236, 226}, {255, 255, 250, 110});
}

void PaintToxicPool(CCanvas& canvas) {
    PaintLiquid(canvas, 8, {124, 132, 40}, {178, 186, 62}, 0.16);
    PaintBubbles(canvas, 8, {196, 208, 84}, {96, 84, 84, 70});
}

void PaintLava(CCanvas& canvas) {
    const uint32_t variant = canvas.Dice.Seed();
    const CNoise crust(5, 9, variant), heat(7, 10, variant), wobble(18, 9, variant);
    canvas.Shade([&](QPointF point) {
        const CNoise::SCell cell = crust.Cell(point + QPointF(4, 3) * wobble(point));
        // Below zero is melt, above zero is crust. With no heat the shore lies 3.4 from the cell
        // border, and a heat of 1 widens the melt to 6.2.
        const double shore = cell.Border - 3.4 - 2.8 * heat(point);
        // The melt turns from orange to gold as the shore falls further below zero. On a border
        // with no heat it is -3.4, which gives about 37 percent gold.
        const QColor melt = Mix(Lit(Colour::Ember, -0.08), Colour::Gold, Ramp(-0.5, -7.5, shore));
        // Slabs darken towards their lower right, as the light comes from the upper left: 10 right
        // and 10 down of the centre takes off 0.08.
        const double light = 0.08 * cell.Value - 0.004 * (cell.FromCentre.x() + cell.FromCentre.y());
        const QColor slab = Mix({156, 52, 32}, Lit({78, 46, 44}, light), Ramp(0, 6, shore));
        // Melt and slab blend over a band of 1.4 around the shore, which smooths the edge between
        // them.
        return Mix(melt, slab, Ramp(-0.7, 0.7, shore));
    });
}
