/*
 * Builds outlines as painter paths and polygons, and scatters places over the hex. Most shapes
 * come down to OnEllipse for points around a centre and Along for points between two others. The
 * functions keep no state; those that take dice advance them, so the order of throws decides the
 * result.
 */
#include "kit/shapes.h"

#include "kit/hex.h"

#include <numbers>

QPointF OnEllipse(QPointF centre, double rx, double ry, double turn) {
    const double angle = 2 * std::numbers::pi * turn;
    return centre + QPointF(rx * std::cos(angle), ry * std::sin(angle));
}

QPointF Along(QPointF from, QPointF to, double share) {
    return from + (to - from) * share;
}

// Stays open when stroked. The winding rule keeps parts solid where the line crosses itself in one
// sense of rotation.
QPainterPath Polyline(const QPolygonF& points) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(points);
    return path;
}

QPainterPath Polygon(const QPolygonF& corners) {
    QPainterPath path = Polyline(corners);
    path.closeSubpath();
    return path;
}

QPainterPath Oval(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath Box(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath Curve(QPointF from, QPointF control, QPointF to) {
    QPainterPath path(from);
    path.quadTo(control, to);
    return path;
}

QPainterPath Star(QPointF centre, double outer, double inner, int points) {
    QPolygonF corners;
    for (int i = 0; i < 2 * points; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        // The quarter turn back puts the first tip at the top. A star of 5 points has 10 corners,
        // a tenth of a turn apart.
        corners << OnEllipse(centre, radius, radius, 0.5 * i / points - 0.25);
    }
    return Polygon(corners);
}

// A quadratic curve goes only half way to its control point, so each side bulges by width / 2 and
// the blade is `width` across. The two ends must differ, because their distance is a divisor.
QPainterPath Blade(QPointF from, QPointF to, double width) {
    const QPointF across = QPointF(from.y() - to.y(), to.x() - from.x()) * (width / Length(to - from));
    QPainterPath path = Curve(from, Along(from, to, 0.5) + across, to);
    path.quadTo(Along(from, to, 0.5) - across, from);
    return path;
}

// Runs from side middle to side middle with the corners as control points, so the last curve ends
// where the path began. Needs at least one corner.
QPainterPath Rounded(const QPolygonF& corners) {
    QPainterPath path(Along(corners.last(), corners.first(), 0.5));
    for (qsizetype i = 0; i < corners.size(); ++i)
        path.quadTo(corners[i], Along(corners[i], corners[(i + 1) % corners.size()], 0.5));
    return path;
}

QPolygonF Lump(CDice& dice, QPointF centre, double rx, double ry, int corners, double roughness) {
    QPolygonF lump;
    for (int i = 0; i < corners; ++i) {
        const double reach = 1 + dice.Between(-roughness, roughness);
        // A shift of at most a quarter step leaves neighbours at least half a step apart, so the
        // corners keep their order.
        lump << OnEllipse(centre, rx * reach, ry * reach, (i + dice.Between(-0.25, 0.25)) / corners);
    }
    return lump;
}

// Displacement grows with the length of each piece, so short pieces stay fine. A line of n points
// returns 2n - 1; it must not be empty.
QPolygonF Jagged(CDice& dice, const QPolygonF& line, double roughness) {
    QPolygonF jagged{line.first()};
    for (qsizetype i = 1; i < line.size(); ++i) {
        const double reach = Length(line[i] - line[i - 1]) * roughness;
        jagged << Along(line[i - 1], line[i], 0.5) + dice.Offset(reach, reach) << line[i];
    }
    return jagged;
}

QPolygonF BackToFront(QPolygonF places) {
    std::stable_sort(places.begin(), places.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    return places;
}

QPolygonF Scatter(CDice& dice, int count, double spacing, double margin) {
    QPolygonF places;
    // The limit on attempts ends the search when the places no longer fit: for 5 places it gives
    // up after 300 throws and returns what it has.
    for (int attempt = 0; attempt < count * 60 && places.size() < count; ++attempt) {
        const QPointF place = HexCentre + dice.Offset(128, 128);
        const auto crowds = [&](QPointF other) { return Length(other - place) < spacing; };
        if (HexDepth(place) >= margin && std::ranges::none_of(places, crowds))
            places << place;
    }
    return BackToFront(places);
}
