/*
 * Projects simple bodies onto the picture and paints them with flat light. An SSite turns ground
 * coordinates into picture points, Block and Drum use it to make a base and a matching top, and
 * the drawing functions join the two corner by corner. Which sides show follows from the clockwise
 * order of the corners, so each outline must keep to it.
 */
#include "kit/solid.h"

namespace {

constexpr double Foreshortening = 0.64;

// The cross product of the diagonals is positive for a clockwise quad, as y points down. A front
// side 20 wide and 20 high gives 800, its counterpart at the back -800; the threshold drops sides
// seen edge-on.
bool IsClockwise(const QPolygonF& quad) {
    const QPointF first = quad[2] - quad[0];
    const QPointF second = quad[3] - quad[1];
    return first.x() * second.y() - first.y() * second.x() > 0.01;
}

std::vector<QPolygonF> VisibleSides(const QPolygonF& base, const QPolygonF& top) {
    std::vector<QPolygonF> sides;
    for (qsizetype i = 0; i < base.size(); ++i) {
        const qsizetype next = (i + 1) % base.size();
        if (const QPolygonF side{base[i], base[next], top[next], top[i]}; IsClockwise(side))
            sides.push_back(side);
    }
    return sides;
}

QPainterPath Silhouette(const QPolygonF& base, const QPolygonF& top) {
    QPainterPath path = Polygon(top);
    for (const QPolygonF& side : VisibleSides(base, top))
        path.addPath(Polygon(side));
    return path;
}

// The stroke closes the hairlines between antialiased neighbours.
void DrawFace(CCanvas& canvas, const QPolygonF& face, const QColor& colour) {
    canvas.Fill(Polygon(face), colour);
    canvas.Stroke(Polygon(face), colour, 0.7);
}

} // namespace

// Depth is foreshortened but height is not: with no turn, (10, 20, 5) lands at (10, 7.8) from the
// foot.
QPointF SSite::At(double x, double y, double z) const {
    return Foot + OnEllipse({0, -z}, x, x * Foreshortening, Turn) + OnEllipse({}, y, y * Foreshortening, Turn + 0.25);
}

QPolygonF SSite::Rectangle(double width, double depth, double z) const {
    const double x = width / 2;
    const double y = depth / 2;
    return {At(-x, -y, z), At(x, -y, z), At(x, y, z), At(-x, y, z)};
}

QPolygonF SSite::Ring(double radius, int corners, double z) const {
    QPolygonF ring;
    for (int i = 0; i < corners; ++i)
        ring << OnEllipse(At(0, 0, z), radius, radius * Foreshortening, Turn + 1.0 * i / corners);
    return ring;
}

SSolid Block(const SSite& site, double width, double depth, double height, double taper) {
    return {site.Rectangle(width, depth), site.Rectangle(width * taper, depth * taper, height), height};
}

SSolid Drum(const SSite& site, double radius, double height, double taper, int corners) {
    return {site.Ring(radius, corners), site.Ring(radius * taper, corners, height), height};
}

// Light comes from the left: a left face, whose edge runs up the picture, gets 0.30, a front face
// -0.17 and a right face -0.38. The ends must differ.
double FaceLight(QPointF from, QPointF to) {
    const QPointF edge = (to - from) / Length(to - from);
    return 0.13 * edge.x() - 0.34 * edge.y() - 0.04;
}

void CastShadow(CCanvas& canvas, const SSolid& solid) {
    // Moving the top down by Height puts it back on the ground, and ShadowFall then slides it
    // along in proportion to the height.
    const QPolygonF top = solid.Top.translated((QPointF(0, 1) + ShadowFall) * solid.Height);
    canvas.Shadow(Silhouette(solid.Base, top).translated(1, 2));
}

void DrawSolid(CCanvas& canvas, const SSolid& solid, const QColor& colour) {
    // The outline goes first, so that the faces cover its inner half and leave ink only around the
    // body.
    canvas.Stroke(Silhouette(solid.Base, solid.Top), Ink(colour), 3.4);
    for (const QPolygonF& side : VisibleSides(solid.Base, solid.Top))
        DrawFace(canvas, side, Lit(colour, FaceLight(side[0], side[1])));
    DrawFace(canvas, solid.Top, Lit(colour, 0.24));
}

void Stand(CCanvas& canvas, const SSolid& solid, const QColor& colour) {
    // The shadow must come first, or it would darken the solid itself.
    CastShadow(canvas, solid);
    DrawSolid(canvas, solid, colour);
}
