/*
 * Paints the land grounds in layers: a base shaded pixel by pixel or laid as plates, then
 * scattered details over it. Noise takes a fixed family number for the ground and a variant seed
 * from the canvas's dice, so variants of a ground differ in the seed alone. PaintPlates has no
 * such family for its grid and keeps the plates near the hex's rim plain instead.
 */
#include "ground/ground.h"
#include "kit/noise.h"

namespace {

// Overlapping dabs of paint in three tones, with a faint relief beneath.
void PaintSoil(CCanvas& canvas, uint32_t family, const QColor& dark, const QColor& light) {
    const uint32_t variant = canvas.Dice.Seed();
    const CNoise broad(5, family, variant), medium(11, family, variant), fine(26, family, variant);
    canvas.Shade([&](QPointF point) {
        const double level = 0.55 * broad(point) + 0.5 * medium(point) + 0.3 * fine(point);
        // Two steep ramps add up to 0, 1 or 2, which gives the three tones. A level of 0 gives one
        // dab and a share of 0.5, while levels of -0.3 and 0.3 give about 0.26 and 0.75.
        const double dabs = Ramp(-0.24, -0.16, level) + Ramp(0.16, 0.24, level);
        return Mix(dark, light, 0.33 + 0.17 * dabs + 0.25 * level);
    });
}

void Sprinkle(CCanvas& canvas, int cells, uint32_t family, double chance, const auto& draw) {
    CNoise(cells, family, canvas.Dice.Seed()).ForEachPlace([&](QPointF place, CDice& dice) {
        // The chance is rolled before `draw` goes on with the same dice, so an extra roll ahead of
        // it would change which places are filled.
        if (dice.Chance(chance))
            draw(place, dice);
    });
}

void SprinklePebbles(CCanvas& canvas, uint32_t family, double chance, const QColor& colour) {
    Sprinkle(canvas, 12, family, chance, [&](QPointF place, CDice& dice) {
        const double size = dice.Between(1.4, 3.4);
        canvas.Fill(Oval(place + QPointF(1.2, 1.2), size * 1.2, size * 0.8), Faded(Colour::Shadow, 0.25));
        canvas.Fill(Oval(place, size, size * 0.72), Lit(colour, dice.Between(-0.2, 0.3)));
    });
}

void PaintPlates(CCanvas& canvas, const QColor& colour, int size) {
    const QPointF tread(0, 5);
    canvas.Fill(Box({0, 0, HexSize, HexSize}), Lit(colour, -0.3));
    for (int y = 0; y < HexSize; y += size) {
        for (int x = 0; x < HexSize; x += size) {
            // Plates are two pixels smaller than their grid step, and the dark base shows between
            // them as the joints.
            const QRectF plate(x + 1, y + 1, size - 2, size - 2);
            // Plates centred near or beyond the hex's edge count as not whole. They keep the plain
            // colour and get no slots, so that tiles of different variants match where they meet.
            // For plates of 32 the centre must lie more than 19.2 pixels inside.
            const bool whole = HexDepth(plate.center()) > size * 0.6;
            canvas.Fill(Box(plate, 2), Lit(colour, whole ? canvas.Dice.Between(-0.09, 0.07) : 0));
            // The half pixel puts the one-pixel highlight on pixel centres, which keeps it crisp.
            canvas.Stroke(Polyline({plate.bottomLeft(), plate.topLeft(), plate.topRight()}).translated(0.5, 0.5),
                          Lit(colour, 0.14), 1);
            canvas.Fill(Oval(plate.topLeft() + QPointF(6, 6), 1.4, 1.4), Lit(colour, -0.3));
            if (whole && canvas.Dice.Chance(0.16))
                for (int slot = -1; slot <= 1; ++slot)
                    canvas.Fill(Box({plate.center() + slot * tread - QPointF(8, 1), QSizeF(16, 2)}), Lit(colour, -0.4));
        }
    }
    const CNoise grime(9, 4, canvas.Dice.Seed());
    canvas.Shade([&](QPointF point) { return Faded(Colour::Wood, 0.16 * Ramp(0, 0.8, grime(point))); });
}

} // namespace

void PaintWasteland(CCanvas& canvas) {
    PaintSoil(canvas, 1, Mix(Colour::Sand, Colour::Earth, 0.2), Lit(Colour::Sand, 0.2));
    Sprinkle(canvas, 7, 1, 0.55, [&](QPointF place, CDice& dice) {
        const QPointF half(dice.Between(8, 17), -2);
        const QPainterPath ripple = Curve(place - half, place - QPointF(0, 6), place + half);
        // The dark copy lies slightly lower and goes down first, so the bright line above it reads
        // as a raised ridge.
        canvas.Stroke(ripple.translated(0, 1.6), Faded(Colour::Earth, 0.3), 1.6);
        canvas.Stroke(ripple, Faded(Colour::Sunlight, 0.35), 1.6);
    });
    SprinklePebbles(canvas, 1, 0.17, Mix(Colour::Sand, Colour::Earth, 0.5));
}

void PaintAsh(CCanvas& canvas) {
    PaintSoil(canvas, 2, Lit(Colour::Ash, -0.13), Lit(Colour::Ash, 0.11));
    const uint32_t variant = canvas.Dice.Seed();
    const CNoise plates(8, 2, variant), patches(6, 3, variant), wobble(24, 2, variant);
    canvas.Shade([&](QPointF point) {
        // The ramp runs downwards: full crack up to 0.2 from a cell border, half at 0.85 and none
        // from 1.5 on. The wobble shifts the point looked up, so the cracks wander instead of
        // running straight.
        const double crack = Ramp(1.5, 0.2, plates.Cell(point + QPointF(3, 2) * wobble(point)).Border);
        // A second, broader noise fades the cracks out altogether where it drops below -0.15,
        // leaving stretches of unbroken ash.
        return Faded(Colour::Soot, 0.42 * crack * Ramp(-0.15, 0.35, patches(point)));
    });
    SprinklePebbles(canvas, 2, 0.2, Colour::Basalt);
}

void PaintGrass(CCanvas& canvas) {
    PaintSoil(canvas, 3, Mix(Colour::Grass, Colour::Leaf, 0.33), Mix(Colour::Grass, Colour::Sand, 0.24));
    Sprinkle(canvas, 11, 3, 0.55, [&](QPointF place, CDice& dice) {
        const QColor colour = dice.Chance(0.7) ? Faded(Colour::Leaf, 0.7) : Lit(Colour::Grass, 0.32);
        for (const double lean : {-1.0, 0.1, 1.0})
            canvas.Fill(Blade(place + QPointF(lean * 1.5, 3), place + QPointF(lean * 5, -dice.Between(3, 8)), 1.8),
                        colour);
    });
    // Flowers use another cell count and family than the tufts, so their places do not follow the
    // tufts', and they are painted last to stay visible.
    Sprinkle(canvas, 13, 4, 0.06,
             [&](QPointF place, CDice&) { canvas.Fill(Oval(place, 1.7, 1.4), Lit(Colour::Gold, 0.5)); });
}

void PaintHivePaving(CCanvas& canvas) {
    PaintPlates(canvas, {148, 144, 156}, 32);
}

void PaintHiveDeck(CCanvas& canvas) {
    PaintPlates(canvas, {104, 112, 124}, 64);
}
