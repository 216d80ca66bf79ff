/*
 * Paints field works and wreckage. Sandbags and trenches follow a path given by the caller, while
 * the other pieces stand on a point or a site. Parts are painted from back to front and from
 * bottom to top, since later paint covers earlier paint.
 */
#include "props/defences.h"

namespace {

QPolygonF PlacesAlong(const QPainterPath& line, double spacing, double start) {
    QPolygonF places;
    // Qt's percentages are not proportional to length on curves, so each distance is converted to
    // keep the spacing even. The result is sorted for painting and no longer follows the line.
    for (double distance = start; distance <= line.length(); distance += spacing)
        places << line.pointAtPercent(line.percentAtLength(distance));
    return BackToFront(places);
}

void DrawTrack(CCanvas& canvas, const SSite& site) {
    // The top is longer than the base, 62 against 52, which gives the track its overhanging ends.
    DrawSolid(canvas, {site.Rectangle(52, 9), site.Rectangle(62, 9, 11)}, Lit(Colour::Soot, 0.12));
    for (const double x : {-20, -7, 7, 20})
        canvas.Shape(Oval(site.At(x, 4.5, 5), 3.6, 3.8), Colour::Stone, 1);
}

} // namespace

void DrawSandbags(CCanvas& canvas, const QPainterPath& line, int courses) {
    constexpr double bag = 13;
    canvas.Stroke(line.translated(3, 4), Faded(Colour::Shadow, 0.3), 13);
    for (int course = 0; course < courses; ++course)
        for (const QPointF place : PlacesAlong(line, bag, course % 2 * bag / 2))
            canvas.Body(Oval(place - QPointF(0, 6 * course), 8, 5), Lit(Colour::Sand, canvas.Dice.Between(0, 0.3)));
}

void DrawTrench(CCanvas& canvas, const QPainterPath& line) {
    canvas.Stroke(line, Faded(Colour::Earth, 0.35), 52);
    canvas.Stroke(line, Lit(Colour::Earth, 0.12), 40);
    canvas.Stroke(line, Ink(Colour::Earth), 25);
    canvas.Stroke(line, Lit(Colour::Wood, -0.5), 21);
    // The floor is shifted down, so more of the dark wall shows on the upper side: on a level line
    // about 9 units above it and 1 below.
    canvas.Stroke(line.translated(1.5, 4), Lit(Colour::Wood, -0.1), 11);
    for (const QPointF place : PlacesAlong(line, 8, 0))
        canvas.Line(place + QPointF(1, 0), place + QPointF(2, 8), Lit(Colour::Wood, 0.2), 2.5);
    DrawSandbags(canvas, line.translated(0, -19), 1);
}

void DrawTankTrap(CCanvas& canvas, QPointF foot) {
    Stand(canvas, Block({foot, 0.1}, 14, 14, 15, 0.3), Colour::Concrete);
}

void DrawBunker(CCanvas& canvas, QPointF foot, double radius, const QColor& colour) {
    const SSite site{foot};
    const double height = radius * 0.55;
    Stand(canvas, Drum(site, radius, height, 0.84, 6), colour);
    // The wall tapers to 0.84 of the radius, so at 0.48 of its height it is about 0.92 wide; the
    // slits lie on its face.
    const QPolygonF slits = site.Ring(radius * 0.92, 6, height * 0.48);
    for (int side = 0; side < 3; ++side)
        canvas.Line(Along(slits[side], slits[side + 1], 0.28), Along(slits[side], slits[side + 1], 0.72),
                    Colour::Shadow, 4.5);
    DrawSolid(canvas, Drum(site.Moved(0, 0, height), radius * 0.86, 6, 0.85, 6), colour);
}

void DrawTurret(CCanvas& canvas, const SSite& site, double radius, const QColor& colour) {
    Stand(canvas, Drum(site, radius, radius * 0.7, 0.7), colour);
    canvas.Shape(Polygon(site.Ring(radius * 0.33, 10, radius * 0.75)), Lit(colour, -0.2), 1);
    // The barrel follows the site's x axis, so the site's turn aims the gun.
    canvas.Limb(Polyline({site.At(radius * 0.8, 0, radius * 0.35), site.At(radius * 2.4, 0, radius * 0.6)}),
                Lit(colour, -0.2), radius * 0.26);
}

void DrawTower(CCanvas& canvas, QPointF foot, double radius, double height, const QColor& colour) {
    const SSite site{foot};
    Stand(canvas, Drum(site, radius * 1.12, height, 0.88, 8), colour);
    canvas.Line(site.At(-4, radius, height * 0.4), site.At(-4, radius, height * 0.62), Colour::Shadow, 3);
    canvas.Fill(Polygon(site.Ring(radius * 0.7, 8, height)), Lit(colour, -0.25));
    // Merlons stand between the sunken platform and the rim, and the nearer ones must cover those
    // behind.
    for (const QPointF merlon : BackToFront(site.Ring(radius * 0.84, 6, height)))
        DrawSolid(canvas, Block({merlon}, 6, 5, 5), Lit(colour, 0.1));
}

void DrawWreck(CCanvas& canvas, const SSite& site, const QColor& colour) {
    CastShadow(canvas, Block(site, 60, 42, 20));
    DrawTrack(canvas, site.Moved(0, -16));
    DrawSolid(canvas, Block(site.Moved(0, 0, 6), 56, 28, 13, 0.84), colour);
    DrawTrack(canvas, site.Moved(0, 17));
    for (int i = 0; i < 4; ++i)
        canvas.Fill(Polygon(Lump(canvas.Dice, site.At(i * 11 - 17, i % 2 * 10 - 5, 19), 5, 3, 7, 0.4)),
                    i % 2 == 0 ? Colour::Soot : Lit(Colour::Rust, -0.1));
    // The turret has a site of its own, so its turn does not depend on the hull's.
    DrawTurret(canvas, {site.At(-4, 0, 20), canvas.Dice.Pick(std::array{0.08, 0.42, 0.52, 0.95})}, 13, colour);
}

void DrawCog(CCanvas& canvas, QPointF centre, double radius, const QColor& colour) {
    QPolygonF teeth;
    for (int i = 0; i < 36; ++i) {
        // Two points out and two in make a tooth, so 36 points give 9 teeth and the pattern closes
        // without a seam.
        const double reach = radius * (i % 4 < 2 ? 1 : 0.74);
        teeth << OnEllipse(centre, reach, reach * 0.75, i / 36.0);
    }
    canvas.Shadow(Polygon(teeth).translated(3, 5));
    canvas.Shape(Polygon(teeth).translated(0, 3), Lit(colour, -0.4));
    canvas.Body(Polygon(teeth), colour);
    canvas.Shape(Oval(centre, radius * 0.28, radius * 0.21), Colour::Soot);
}
