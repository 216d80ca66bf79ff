/*
 * Paints a sheet of small landscape cards, one for each river or road. Scenes() binds a ground, a
 * feature and its colours and width into a painting; PaintScene lays down the ground, runs the
 * feature across it, adds two props and trims the result to a rounded card. The features share one
 * diagonal course and differ in how strongly it bends.
 */
#include "palette/feature_palette.h"

#include "ground/ground.h"
#include "kit/sheet.h"
#include "props/landforms.h"
#include "props/plants.h"

namespace {

constexpr QSize FrameSize{128, 112};
constexpr double Major = 34, Minor = 14;

// Runs from the lower left to the upper right.
QPainterPath Course(double meander) {
    // Both ends lie 10 units outside the 128 wide frame, which keeps the stroke's ends out of
    // view. The meander pushes the two control points in opposite directions: 40 moves them to
    // (80, 110) and (48, 2), which gives an S-bend.
    QPainterPath course({-10, 94});
    course.cubicTo(QPointF(40, 70) + QPointF(meander, meander), QPointF(88, 42) - QPointF(meander, meander), {138, 18});
    return course;
}

void StrokeDashes(CCanvas& canvas, const QPainterPath& path, const QColor& colour, double width, double dash,
                  double gap) {
    QPen pen(colour, width, Qt::CustomDashLine, Qt::FlatCap);
    // Qt measures dashes in pen widths, hence the division: a dash of 10 with a pen 2.5 wide is
    // entered as 4.
    pen.setDashPattern({dash / width, gap / width});
    canvas.Painter.strokePath(path, pen);
}

// Each stroke is narrower than the one before and leaves a rim of it in view. A width of 34 gives
// strokes of 48, 42, 37 and 34, so the rims are 3, 2.5 and 1.5 wide on either side.
void DrawRiver(CCanvas& canvas, const Painting& liquid, const QColor& bank, double width) {
    const QPainterPath course = Course(40);
    canvas.Stroke(course, Faded(bank, 0.5), width + 14);
    canvas.Stroke(course, bank, width + 8);
    canvas.Stroke(course, Ink(bank), width + 3);
    canvas.Painter.strokePath(course, QPen(Painted("river", liquid), width));
}

void DrawPaved(CCanvas& canvas, const QColor& surface, const QColor& line, double width) {
    const QPainterPath course = Course(14);
    canvas.Stroke(course, Ink(Colour::Concrete), width + 8);
    canvas.Stroke(course, Colour::Concrete, width + 5);
    canvas.Stroke(course, surface, width);
    StrokeDashes(canvas, course, line, width / 12, 10, 8);
}

void DrawTrail(CCanvas& canvas) {
    const QPainterPath course = Course(34);
    canvas.Stroke(course, Faded(Colour::Sand, 0.4), 21);
    canvas.Stroke(course, Mix(Colour::Sand, Colour::Earth, 0.3), 15);
    for (const double side : {-1, 1})
        StrokeDashes(canvas, course.translated(side * 2, side * 3), Lit(Colour::Earth, -0.2), 2.2, 22, 4);
}

void DrawMonorail(CCanvas& canvas) {
    const QPainterPath beam = Course(6).translated(0, -6);
    canvas.Stroke(beam.translated(10, 20), Faded(Colour::Shadow, 0.3), 7);
    // The pylons hang down from the beam and are drawn before it, so that it covers their tops.
    for (const double share : {0.2, 0.5, 0.8})
        canvas.Body(Box({beam.pointAtPercent(share) - QPointF(4, 0), QSizeF(8, 22)}, 2), Colour::Concrete);
    canvas.Limb(beam, Colour::Soot, 8);
    canvas.Stroke(beam.translated(0, -1), Lit(Colour::Steel, 0.5), 2);
}

// The ground is a plain function pointer because it is compared below to choose between trees and
// rocks.
void PaintScene(CCanvas& canvas, void (*ground)(CCanvas&), const Painting& feature) {
    const QPainterPath card = Box(QRectF({}, FrameSize).adjusted(3, 3, -3, -3), 9);
    ground(canvas);
    feature(canvas);
    for (const QPointF foot : {QPointF(24, 38), QPointF(104, 98)}) {
        if (ground == PaintGrass)
            DrawTree(canvas, foot, 12, Colour::Leaf);
        else
            DrawRock(canvas, foot, 10, 12, Colour::Stone);
    }
    // Trimming waits until ground, feature and props are down, since they may run over the card's
    // edge. The border follows it, or the outer half of its stroke would be erased.
    canvas.Erase(Box(QRectF({}, FrameSize)) - card);
    canvas.Stroke(card, Ink(Colour::Earth), 2);
}

// In the order of the feature types.
std::vector<Painting> Scenes() {
    std::vector<Painting> scenes;
    const auto addRivers = [&](auto ground, const Painting& liquid, const QColor& bank) {
        // Major comes before Minor for each liquid, so the rivers fill frames 0 to 7 and the roads
        // 8 to 11.
        for (const double width : {Major, Minor})
            scenes.push_back(With(PaintScene, ground, With(DrawRiver, liquid, bank, width)));
    };
    addRivers(PaintGrass, PaintDeepWater, Colour::Sand);
    addRivers(PaintWasteland, PaintToxicPool, Colour::Earth);
    addRivers(PaintAsh, PaintLava, Colour::Ember);
    addRivers(PaintAsh, PaintThermalWater, {206, 146, 56});
    scenes.push_back(With(PaintScene, PaintWasteland, With(DrawPaved, Lit(Colour::Soot, 0.1), Colour::Gold, Major)));
    scenes.push_back(With(PaintScene, PaintGrass, With(DrawPaved, Colour::Ash, Colour::Plaster, Minor + 2)));
    scenes.push_back(With(PaintScene, PaintGrass, DrawTrail));
    scenes.push_back(With(PaintScene, PaintWasteland, DrawMonorail));
    return scenes;
}

} // namespace

void AddFeaturePalette(CPictureList& pictures) {
    pictures.Add("Editor/terrain_features.png", [] { return PaintedSheet("features", Scenes(), FrameSize); });
}
