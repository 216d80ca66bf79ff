/*
 * Paints single frames of weapon effects from a few shared strokes: layered flashes, trails of
 * puffs and flying streaks. Each painter turns the age into lengths, offsets and opacities, and
 * random details are rolled afresh for each frame. Order matters throughout, as later strokes
 * cover earlier ones: smoke goes down first, then fire, then the projectile.
 */
#include "effects/strokes.h"

namespace {

constexpr QColor Smoke{206, 200, 192};
constexpr QColor Spark{130, 220, 240};

// Three blades share one root, and each is shorter and narrower than the one beneath. A flash 100
// long and 20 wide gets a gold blade of 75 by 13 and a pale core of 45 by 7.
void Flash(CCanvas& canvas, QPointF from, QPointF to, double width) {
    canvas.Fill(Blade(from, to, width), Colour::Ember);
    canvas.Fill(Blade(from, Along(from, to, 0.75), width * 0.65), Colour::Gold);
    canvas.Fill(Blade(from, Along(from, to, 0.45), width * 0.35), Colour::Sunlight);
}

void MuzzleFlash(CCanvas& canvas, double length) {
    canvas.Glow({length * 0.3, 0}, length * 0.6, Faded(Colour::Gold, 0.6));
    for (const double side : {-0.35, 0.35})
        Flash(canvas, {}, {length * 0.4, length * side}, length * 0.12);
    Flash(canvas, {}, {length, 0}, length * 0.25);
}

// Puffs that swell on their way.
void Billow(CCanvas& canvas, QPointF from, QPointF to, double radius, const QColor& colour) {
    constexpr int Puffs = 12;
    // Counting down paints the widest, farthest puff first, so the small ones near the start lie
    // on top. With a radius of 24 the sizes fall from 24 to 7.5. Translucent colours build up
    // where puffs overlap.
    for (int i = Puffs; i > 0; --i) {
        const double size = radius * (0.25 + 0.75 * i / Puffs);
        const QPointF centre = Along(from, to, 1.0 * i / Puffs) + canvas.Dice.Offset(size / 2, size / 2);
        canvas.Fill(Rounded(Lump(canvas.Dice, centre, size, size, 8, 0.2)), colour);
    }
}

void Debris(CCanvas& canvas, double reach, const QColor& colour) {
    for (int i = 0; i < 14; ++i) {
        const QPointF tip = OnEllipse({}, reach, reach, canvas.Dice.Between(-0.3, 0.3));
        // Both ends lie on one ray from the origin, so each streak points straight away from the
        // impact.
        canvas.Line(tip * canvas.Dice.Between(0.6, 0.9), tip, colour, 3);
    }
}

} // namespace

void PaintGunfire(CCanvas& canvas, double age) {
    MuzzleFlash(canvas, 46 - 18 * age);
    for (const double x : {60, 100, 140}) {
        const QPointF tail(x + 50 * age, canvas.Dice.Between(-4, 4));
        canvas.Line(tail, tail + QPointF(18, 0), Colour::Gold, 2.5);
    }
}

void PaintCannonShot(CCanvas& canvas, double age) {
    // Over the three frames the smoke front moves from 80 to 130 and the shell from 140 to 200, so
    // the shell stays ahead while the flash shrinks from 110 to 50.
    Billow(canvas, {}, {80 + 50 * age, 0}, 20 + 12 * age, Faded(Smoke, 0.45));
    MuzzleFlash(canvas, 110 - 60 * age);
    canvas.Shape(Oval({140 + 60 * age, 0}, 9, 4), Colour::Steel);
}

void PaintFlame(CCanvas& canvas, double age) {
    const QPointF tip(120 + 50 * age, 0);
    Billow(canvas, tip * 0.5, tip * 1.1, 30, Faded(Colour::Soot, 0.25));
    Billow(canvas, {}, tip, 24, Faded(Colour::Ember, 0.85));
    Billow(canvas, {}, tip * 0.8, 14, Faded(Colour::Gold, 0.85));
    Flash(canvas, {}, tip * 0.4, 12);
}

void PaintRockets(CCanvas& canvas, double age) {
    for (const QPointF aim : {QPointF(0.8, -0.16), QPointF(1, 0), QPointF(0.7, 0.15)}) {
        const QPointF tail = aim * (120 + 70 * age);
        // The trail runs backwards from the rocket to the muzzle, so its widest puffs are the
        // oldest ones, back at the launch.
        Billow(canvas, tail * 0.8, {}, 9, Faded(Smoke, 0.5));
        Flash(canvas, tail, tail - aim * 36, 8);
        canvas.Limb(Polyline({tail, tail + aim * 18}), Colour::Plaster, 5);
    }
}

void PaintArc(CCanvas& canvas, double age) {
    canvas.Glow({}, 34, Spark);
    for (const double y : {-26, 0, 26}) {
        // The outer bolts end 52 short of the middle one: at age 0 they reach 118 and it reaches
        // 170.
        QPolygonF bolt{{0, 0}, {170 + 30 * age - std::abs(y) * 2, y}};
        for (int i = 0; i < 4; ++i)
            bolt = Jagged(canvas.Dice, bolt, 0.22);
        // Both strokes must follow the same jagged bolt, so that the thin bright core sits inside
        // its wide faint halo.
        canvas.Stroke(Polyline(bolt), Faded(Spark, 0.6), 6);
        canvas.Stroke(Polyline(bolt), Colour::Sunlight, 2);
    }
}

void PaintHurledShot(CCanvas& canvas, double age) {
    const QPointF shot(100 + 80 * age, 0);
    Billow(canvas, {}, shot * 0.8, 8, Faded(Smoke, 0.5));
    Flash(canvas, shot, shot - QPointF(60, 0), 14);
    canvas.Body(Oval(shot, 9, 9), Colour::Basalt);
}

void PaintStrike(CCanvas& canvas, double age) {
    for (const double x : {0, 13, 26})
        canvas.Stroke(Curve({x, -30}, {x + 24 + 10 * age, 0}, {x, 30}), Faded(Colour::Sunlight, 1 - age / 3), 4);
    Debris(canvas, 60 + 16 * age, Colour::Gold);
}

void PaintDust(CCanvas& canvas, double age) {
    // The opacity falls through 0.6, 0.4 and 0.2, so the cloud is still faintly there in the last
    // frame.
    Billow(canvas, {}, {20 + 30 * age, 0}, 16 + 18 * age, Faded(Colour::Sand, 0.6 - 0.4 * age));
    Debris(canvas, 40 + 50 * age, Colour::Earth);
}

void PaintBlast(CCanvas& canvas, double age) {
    Billow(canvas, {}, {30 * age, 0}, 40 + 20 * age, Faded(Colour::Soot, 0.3));
    Debris(canvas, 70 + 40 * age, Colour::Ember);
    // The fireball shrinks with age while the smoke and debris around it grow, which reads as a
    // burst burning out.
    canvas.Fill(Star({}, 64 - 40 * age, 30 - 18 * age, 9), Colour::Ember);
    canvas.Fill(Star({}, 40 - 28 * age, 20 - 14 * age, 7), Colour::Gold);
}
