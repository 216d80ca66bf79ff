/*
 * Draws plants as stacked layers, so the order of the canvas calls decides what hides what:
 * typically the ground shadow, then stems, then leaves or petals, then highlights. The public
 * functions place the pieces and share the helpers for leafy outlines, tendrils and branches.
 * Angles are fractions of a full turn with y running downwards, so 0 points right, 0.25 down and
 * 0.75 up. Variation comes from the canvas's dice, so an added or moved roll shifts the ones after
 * it.
 */
#include "props/plants.h"

#include <vector>

namespace {

QPainterPath Foliage(CDice& dice, QPointF centre, double radius) {
    const QPolygonF lobes = Lump(dice, centre, radius * 0.86, radius * 0.74, 9, 0.1);
    QPainterPath path(lobes.last());
    // The path starts at the last lobe, so the first curve here closes the outline. Each control
    // point is the chord's middle pushed to 1.42 times its distance from the centre; a quadratic
    // curve gets halfway there, so a chord middle 20 away bulges to about 24.
    for (const QPointF lobe : lobes)
        path.quadTo(Along(centre, Along(path.currentPosition(), lobe, 0.5), 1.42), lobe);
    return path;
}

void DrawPlantShadow(CCanvas& canvas, QPointF foot, double size) {
    canvas.Shadow(Oval(foot + QPointF(size * 0.35, 0), size * 0.95, size * 0.45));
}

// A tapering tendril that sets out towards `turn` and winds up at its tip.
void DrawTendril(CCanvas& canvas, QPointF root, double length, double turn, double curl, const QColor& colour) {
    constexpr int steps = 20;
    QPolygonF left, right;
    for (int i = 0; i <= steps; ++i) {
        const double t = 1.0 * i / steps;
        // The cube saves the bend for the tip: halfway along, only an eighth of `curl` has been
        // added.
        const double heading = turn + curl * t * t * t;
        const double width = length * 0.052 * (1.08 - t);
        const double thorn = i % 4 == 2 ? length * 0.06 : 0;
        left << OnEllipse(root, width + thorn, width + thorn, heading - 0.25);
        // Prepending runs the right edge from tip to root, so `left + right` is one outline, up
        // one side and down the other.
        right.prepend(OnEllipse(root, width, width, heading + 0.25));
        root = OnEllipse(root, length / steps, length / steps * 0.9, heading);
    }
    canvas.Fill(Polygon(left + right).translated(3, 4), Faded(Colour::Shadow, 0.22));
    canvas.Body(Polygon(left + right), colour);
}

struct SBranch {
    QLineF Line;
    double Width;
};

// Adds a branch, then splits it in two until the width drops below 2. The branch is stored before
// that test, so the thinnest twigs are kept. For a dead tree of size 40 the widths run 10.8, 6.5,
// 3.9, 2.3 and 1.4, which makes 31 branches.
void Grow(CDice& dice, std::vector<SBranch>& branches, QPointF root, double turn, double length, double width) {
    const QPointF tip = OnEllipse(root, length, length, turn);
    branches.push_back({{root, tip}, width});
    if (width < 2)
        return;
    for (const double side : {-1, 1}) {
        const double bend = side * dice.Between(0.035, 0.13);
        Grow(dice, branches, tip, turn + bend, length * dice.Between(0.55, 0.85), width * 0.6);
    }
}

} // namespace

void DrawTree(CCanvas& canvas, QPointF foot, double size, const QColor& leaves) {
    const QPointF centre = foot - QPointF(0, size * 1.05);
    const QPainterPath crown = Foliage(canvas.Dice, centre, size);
    DrawPlantShadow(canvas, foot, size);
    canvas.Limb(Polyline({foot, centre}), Colour::Wood, size * 0.2);
    canvas.Shape(crown, Lit(leaves, -0.3), 2);
    // The lighter layers shrink and shift up and to the left, which leaves the dark crown showing
    // as shade at the lower right.
    canvas.Fill(Foliage(canvas.Dice, centre - QPointF(0.13, 0.15) * size, size * 0.78), leaves);
    const QColor sunny = Mix(leaves, {206, 220, 110}, 0.36);
    canvas.Fill(Foliage(canvas.Dice, centre - QPointF(0.28, 0.32) * size, size * 0.44), sunny);
    for (int i = 0; i < 3; ++i)
        canvas.Fill(Foliage(canvas.Dice, OnEllipse(centre, size * 0.4, size * 0.3, i * 0.22 - 0.1), size * 0.16),
                    Mix(leaves, sunny, 0.6));
}

void DrawPalm(CCanvas& canvas, QPointF foot, double size, const QColor& leaves) {
    const QPointF top = foot + QPointF(canvas.Dice.Between(-0.3, 0.3), -1.3) * size;
    DrawPlantShadow(canvas, foot, size * 0.8);
    canvas.Limb(Curve(foot, {foot.x(), top.y() + size / 2}, top), Colour::Earth, size * 0.14);
    // The upper fronds come first, so the drooping ones, drawn last, overlap them.
    for (const double turn : {0.7, 0.83, 0.57, 0.96, 0.09, 0.44, 0.2, 0.33}) {
        const QPointF tip = OnEllipse(top, size, size * 0.76, turn + canvas.Dice.Between(-0.02, 0.02));
        canvas.Shape(Blade(top, tip, size * 0.32), Lit(leaves, 0.08 + 0.2 * (top.x() - tip.x()) / size), 1.3);
        canvas.Line(top, Along(top, tip, 0.8), Lit(leaves, -0.3), 0.9);
    }
}

void DrawDeadTree(CCanvas& canvas, QPointF foot, double size, const QColor& bark) {
    std::vector<SBranch> branches;
    Grow(canvas.Dice, branches, foot, canvas.Dice.Between(0.72, 0.78), size * 0.8, size * 0.27);
    DrawPlantShadow(canvas, foot, size * 0.6);
    // All the dark, wider lines go down before any bark, so no outline cuts across a joint. Bark
    // is 2.3 narrower than its ink, which leaves a rim of 1.15 on each side.
    for (const auto& [colour, rim] : {std::pair{Ink(bark), 2.0}, {bark, -0.3}})
        for (const SBranch& branch : branches)
            canvas.Line(branch.Line.p1(), branch.Line.p2(), colour, branch.Width + rim);
}

void DrawReeds(CCanvas& canvas, QPointF foot, double size, const QColor& leaves) {
    canvas.Fill(Oval(foot, size * 0.6, size * 0.2), Faded(Colour::Shadow, 0.3));
    // The outer leaves are drawn first and the upright one last, in front. A larger lean also
    // lowers the tip.
    for (const double lean : {-0.8, 0.8, -0.4, 0.4, 0.0}) {
        const QPointF tip = foot + QPointF(lean, std::abs(lean) - canvas.Dice.Between(1.5, 2)) * size;
        canvas.Shape(Blade(foot + QPointF(lean * size * 0.3, 0), tip, size * 0.24), Lit(leaves, -lean * 0.2), 0.9);
        if (std::abs(lean) < 0.5 && canvas.Dice.Chance(0.6))
            canvas.Limb(Polyline({tip, Along(tip, foot, 0.18)}), Colour::Wood, 2.4);
    }
}

void DrawClaspWeed(CCanvas& canvas, QPointF foot, double size, const QColor& colour) {
    DrawPlantShadow(canvas, foot, size * 0.6);
    // One number sets the root's offset, the direction, the side to curl to and the length: -0.14
    // starts left of the foot, heads up and left, and loses 0.7 of `size` in length.
    for (const double lean : {0.01, -0.05, 0.08, -0.14}) {
        const double length = size * (canvas.Dice.Between(2.1, 2.6) - 5 * std::abs(lean));
        DrawTendril(canvas, foot + QPointF(lean * size, 0), length, 0.75 + lean, lean < 0 ? -1.25 : 1.25,
                    Mix(colour, Colour::Rust, canvas.Dice.Between(0, 0.5)));
    }
    for (const double turn : {0.52, 0.98, 0.38, 0.14})
        canvas.Shape(Blade(foot, OnEllipse(foot, size * 0.6, size * 0.4, turn), size * 0.22), Colour::Leaf, 1.2);
}

void DrawLanternCap(CCanvas& canvas, QPointF foot, double size, const QColor& colour) {
    constexpr QColor glow{140, 240, 226};
    const QPointF top = foot + QPointF(canvas.Dice.Between(-0.3, 0.3), -1.2) * size;
    QPainterPath cap = Curve(top + QPointF(size, 0), top + QPointF(0, size * 0.55), top - QPointF(size, 0));
    // The curve above is the cap's underside, from right to left; this one returns over the dome
    // to the starting point and so closes the shape.
    cap.cubicTo(top + QPointF(-0.8, -1.15) * size, top + QPointF(0.8, -1.15) * size, top + QPointF(size, 0));
    DrawPlantShadow(canvas, foot, size);
    canvas.Glow(foot, size * 1.2, Faded(glow, 0.45));
    canvas.Limb(Curve(foot, foot + QPointF(0.25, -0.6) * size, top), Lit(glow, 0.4), size * 0.3);
    canvas.Body(cap, colour);
    for (const QPointF spot : {QPointF(-0.55, -0.2), QPointF(-0.12, -0.55), QPointF(0.05, -0.05), QPointF(0.52, -0.25)})
        canvas.Fill(Oval(top + spot * size, size * 0.14, size * 0.11), glow);
}

void DrawMaw(CCanvas& canvas, QPointF centre, double size, const QColor& colour) {
    const auto around = [&](double reach, double turn) {
        return OnEllipse(centre, size * reach, size * reach * 0.82, turn);
    };
    // The half step sets the tendrils between the petals, which sit at whole sevenths. Their
    // roots, at 0.4, end up hidden under the mouth.
    for (int i = 0; i < 7; ++i)
        DrawTendril(canvas, around(0.4, (i + 0.5) / 7), size * 1.1, (i + 0.5) / 7, 0.9,
                    Mix(Colour::Leaf, Colour::Earth, 0.3));
    canvas.Shadow(Oval(centre + QPointF(5, 7), size * 0.75, size * 0.62));
    for (int i = 0; i < 7; ++i) {
        canvas.Body(Blade(centre, around(1.05, i / 7.0), size * 0.6), colour);
        canvas.Line(around(0.5, i / 7.0), around(0.88, i / 7.0), Lit(colour, 0.4), 2);
    }
    canvas.Body(Oval(centre, size * 0.54, size * 0.45), Lit(colour, 0.3));
    canvas.Shape(Oval(centre, size * 0.42, size * 0.345), Lit(colour, -0.75));
    // Each tooth has its base just outside the throat's edge, at 0.43 against 0.42, and points
    // inwards to 0.19.
    for (int i = 0; i < 11; ++i)
        canvas.Shape(Polygon({around(0.43, (i - 0.36) / 11), around(0.43, (i + 0.36) / 11), around(0.19, i / 11.0)}),
                     Colour::Sunlight, 0.8);
}
