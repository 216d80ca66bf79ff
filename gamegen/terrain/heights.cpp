/*
 * Models hills, mountains and a volcano as height functions and hands each to DrawRelief with a
 * colour function. Points are measured from a summit by a spoke whose length is 0 at the summit
 * and 1 at the foot, and the flanks, gullies and lava are worked out from that spoke. Overlapping
 * summits are joined by the cube root of their summed cubes, which lets the tallest dominate and
 * blends the rest in softly. The noise takes its seeds from the canvas's dice, so the order of
 * construction shapes the picture.
 */
#include "terrain/heights.h"

#include "kit/noise.h"
#include "kit/relief.h"
#include "props/buildings.h"

#include <numbers>

namespace {

// A summit's foot is an ellipse this much flatter than a circle.
constexpr double Flatness = 0.76;
// The radius of a volcano's mouth, as a share of its foot's.
constexpr double Mouth = 0.2;

double Cubed(double value) {
    return value * value * value;
}

// The way from the summit to a point, with a length of 1 at the foot.
QPointF Spoke(const SSummit& summit, QPointF point) {
    const QPointF offset = (point - summit.Foot) / summit.Radius;
    // Dividing by the flatness turns the foot's ellipse into a unit circle: with a radius of 100,
    // a point 76 straight below the summit's foot gets a length of 1.
    return {offset.x(), offset.y() / Flatness};
}

// 0 on each of about `count` uneven ridges around a summit, and 1 in the gullies between them.
double Gully(const SSummit& summit, QPointF spoke, int count) {
    // The summit's height serves as a turn in radians, so summits of different heights don't show
    // the same pattern. The sine makes the ridges wind on their way down.
    const double angle =
        std::atan2(spoke.y(), spoke.x()) + summit.Height + 0.1 * std::sin(9 * Length(spoke) + summit.Radius);
    // The count is whole and the sines repeat over a full circle, so the jump of atan2 at half a
    // turn shifts the result by whole turns only. The rounding below removes those, and no seam
    // appears.
    const double phase = count * angle + 1.3 * std::sin(2 * angle) + 0.8 * std::sin(3 * angle + summit.Radius);
    const double turns = phase / (2 * std::numbers::pi);
    // The distance to the nearest whole number is at most 0.5, hence the doubling: 2.25 turns give
    // 0.5, and 2.5 give 1.
    return 2 * std::abs(turns - qRound(turns));
}

// Tones in a few steps, like a painter's.
double Stepped(double light) {
    // The three narrow ramps make the tone climb quickly at their limits and slowly in between,
    // which gives the steps.
    return 0.45 * light + 0.3 * Ramp(-0.12, 0.04, light) + 0.14 * Ramp(0.4, 0.5, light) +
           0.14 * Ramp(-0.62, -0.52, light) - 0.42;
}

class CRockMass {
public:
    CRockMass(CDice& dice, const Summits& summits)
        : m_Summits(summits), m_Bend(14, 30, dice.Seed()), m_Shear(15, 30, dice.Seed()), m_Crags(22, 30, dice.Seed()) {}

    // Noise repeats from hex to hex, so it is enlarged until it spans the widest tile.
    double Patchiness(QPointF point) const { return m_Crags(point * 0.6); }
    QPointF Bent(QPointF point) const { return point + QPointF(m_Bend(point / 3), m_Shear(point / 3)) * 13; }

    // A firstSummit of 1 leaves out the first summit, as PaintCone needs for its foothills.
    double Height(QPointF point, size_t firstSummit = 0) const {
        const QPointF bent = Bent(point);
        double height = 0;
        // Two flanks of 50 join to about 63, but 50 and 20 only to about 51.
        for (size_t i = firstSummit; i < m_Summits.size(); ++i)
            height += Cubed(Flank(m_Summits[i], bent));
        return Roughened(point, std::cbrt(height));
    }

    double Roughened(QPointF point, double height) const {
        // Ground at 0 stays at 0, so the crags don't spill past the feet, and they fade in over
        // the first 40 of height.
        return height > 0 ? height + Ramp(0, 40, height) * (7 - 1.5 * Length(m_Crags.Cell(point / 3).FromCentre)) : 0;
    }

private:
    static double Flank(const SSummit& summit, QPointF point) {
        const QPointF spoke = Spoke(summit, point);
        const double reach = Length(spoke);
        if (reach >= 1)
            return 0;
        // The 5 broad gullies are deepest near the summit and shrink to a quarter at the foot,
        // where the 14 fine ones are strongest.
        const double cut = 0.42 * Gully(summit, spoke, 5) * (1 - 0.75 * reach) + 0.1 * Gully(summit, spoke, 14) * reach;
        // A gully lengthens the reach, so its flank ends before the foot: 0.95 with a cut of 0.1
        // becomes 1.045. The clamp keeps the base from going negative, for which pow would return
        // NaN.
        return summit.Height * std::pow(std::max(0.0, 1 - reach * (1 + cut)), 1.3);
    }

    // Only a reference, so the caller's summits must outlive this object.
    const Summits& m_Summits;
    // Members are initialised in this order, which is also the order in which the seeds are drawn.
    CNoise m_Bend, m_Shear, m_Crags;
};

QColor RockColour(const QColor& foot, const QColor& top, double height, double light) {
    return Lit(Mix(foot, top, height / 80), 0.8 * Stepped(light) + 0.04);
}

double ConeHeight(const SSummit& cone, QPointF point) {
    const QPointF spoke = Spoke(cone, point);
    const double reach = Length(spoke);
    if (reach >= 1)
        return 0;
    const double fluted = reach * (1 + 0.13 * Gully(cone, spoke, 13) * Ramp(Mouth, 0.5, reach));
    // Inside the mouth the reach is held at 0.2, which cuts the cone off level at 0.8 to the power
    // of 1.45, about 0.72 of its height.
    const double flank = std::pow(std::max(0.0, 1 - std::max(fluted, Mouth)), 1.45);
    // The ramp runs backwards, from the mouth's edge inwards, and sinks the crater's floor by 0.09
    // of the height.
    return cone.Height * (flank - 0.09 * Ramp(Mouth, Mouth * 0.6, reach));
}

// 1 in the lake and in the streams that run down the gullies, and less in their glow.
double Heat(const SSummit& cone, QPointF point) {
    const QPointF spoke = Spoke(cone, point);
    const double reach = Length(spoke);
    // Roughly the distance to the nearest gully, scaled so that streams widen with the root of the
    // radius: a cone of 480 has streams twice as wide as one of 120.
    const double aside = (1 - Gully(cone, spoke, 6)) * reach * cone.Radius / std::sqrt(cone.Radius / 120);
    // Streams differ in length by direction, from 0.52 to 0.92 of the way to the foot.
    const double length = 0.72 + 0.2 * std::sin(5 * spoke.x() / reach + 1);
    return std::max(Ramp(Mouth * 1.15, Mouth * 0.4, reach), Ramp(21, -2, aside) * Ramp(length + 0.2, 0.2, reach));
}

// A sharp mound has a winding crest, with the steep side in the shade.
double MoundHeight(const SSummit& mound, QPointF point, double sharpness) {
    const QPointF spoke = Spoke(mound, point);
    const double reach = Length(spoke);
    if (reach >= 1)
        return 0;
    const double crest = spoke.x() - 0.2 * std::sin(5 * spoke.y() + mound.Height) + 0.55 * spoke.y();
    // The height factor is 1.25 on the crest. At 0.5 from it, 0.4 is left on the steep side and
    // 0.9 on the other.
    const double crested = std::max(0.1, 1.25 - (crest > 0 ? 1.7 : 0.7) * std::abs(crest));
    const double rounded = 1 - 0.2 * Gully(mound, spoke, 6) * Ramp(0.1, 0.7, reach);
    return mound.Height * std::pow(1 - reach * reach, 1.7) * std::lerp(rounded, crested, sharpness);
}

Summits ScatterMounds(CDice& dice) {
    Summits mounds;
    // Mounds deeper in the hex are wider, up to a radius of 104.
    for (const QPointF foot : Scatter(dice, 5, 74, 34))
        mounds.push_back({foot + QPointF(0, 8), std::min(HexDepth(foot) + 36, 104.0), dice.Between(32, 50)});
    return mounds;
}

} // namespace

void PaintMounds(CCanvas& canvas, const QColor& soil, double sharpness) {
    const Summits mounds = ScatterMounds(canvas.Dice);
    const CNoise folds(10, 31, canvas.Dice.Seed());
    const auto height = [&](QPointF point) {
        double sum = 0;
        for (const SSummit& mound : mounds)
            sum += Cubed(MoundHeight(mound, point, sharpness));
        return sum > 0 ? std::cbrt(sum) * (1 + 0.06 * folds(point)) : 0;
    };
    const auto colour = [&](QPointF point, double level, double light) {
        const QColor earth = Mix(soil, Colour::Wood, -0.4 * light);
        return Lit(earth, 0.5 * Stepped(light) + level / 340 + 0.03 * folds(point * 3));
    };
    DrawRelief(canvas, {height, colour});
}

void PaintMassif(CCanvas& canvas, const Summits& summits) {
    const CRockMass mass(canvas.Dice, summits);
    // A first summit of 100 has its snow line at 84. The list must not be empty, since front()
    // needs an element.
    const double snowLine = 40 + 0.44 * summits.front().Height;
    const auto colour = [&](QPointF point, double height, double light) {
        const QColor rock = RockColour(Mix(Colour::Earth, Colour::Stone, 0.45), {164, 154, 146}, height, light);
        const QColor snow = Mix({146, 154, 186}, {255, 252, 240}, 0.72 + Stepped(light));
        return Mix(rock, snow, Ramp(-2, 2, height - snowLine + 16 * mass.Patchiness(point)));
    };
    DrawRelief(canvas, {[&](QPointF point) { return mass.Height(point); }, colour});
}

void PaintCone(CCanvas& canvas, const Summits& summits) {
    const CRockMass mass(canvas.Dice, summits);
    const SSummit& cone = summits.front();
    // The bend grows with the distance from the summit, from a fifth at the centre, so the crater
    // keeps its shape while the foot wanders.
    const auto bent = [&](QPointF point) { return Along(point, mass.Bent(point), Length(Spoke(cone, point)) + 0.2); };
    // Taking the greater height keeps the cone's outline intact where foothills overlap it.
    const auto height = [&](QPointF point) { return std::max(ConeHeight(cone, bent(point)), mass.Height(point, 1)); };
    const auto colour = [&](QPointF point, double level, double light) {
        const QColor rock = RockColour({122, 104, 94}, Colour::Basalt, level, light);
        // Lava shows only where the cone rises above the foothills, so it doesn't run across them.
        const double heat = level > mass.Height(point, 1) ? Heat(cone, bent(point)) : 0;
        const QColor lava = Mix(Colour::Ember, Colour::Gold, Ramp(0.68, 1, heat));
        return Mix(rock, lava, 0.35 * heat + 0.65 * Ramp(0.42, 0.54, heat));
    };
    DrawRelief(canvas, {height, colour});
    // The smoke starts at the rim, whose 0.72 follows from Mouth and the exponent in ConeHeight.
    DrawSmoke(canvas, cone.Foot - QPointF(0, cone.Height * 0.72), cone.Radius * 0.11, Colour::Concrete);
}
