// Outlines to paint with, and places to put things.
#pragma once

#include "kit/dice.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

// The point at a fraction of a clockwise turn from the east.
QPointF OnEllipse(QPointF centre, double rx, double ry, double turn);
QPointF Along(QPointF from, QPointF to, double share);

inline double Length(QPointF vector) {
    return std::sqrt(QPointF::dotProduct(vector, vector));
}

QPainterPath Polygon(const QPolygonF& corners);
QPainterPath Polyline(const QPolygonF& points);
QPainterPath Oval(QPointF centre, double rx, double ry);
QPainterPath Box(const QRectF& rect, double radius = 0);
QPainterPath Curve(QPointF from, QPointF control, QPointF to);
QPainterPath Star(QPointF centre, double outer, double inner, int points);
// A pointed leaf or flame.
QPainterPath Blade(QPointF from, QPointF to, double width);
// A closed curve that cuts the corners.
QPainterPath Rounded(const QPolygonF& corners);

// Corners around an ellipse, each off its radius by up to the share `roughness`.
QPolygonF Lump(CDice& dice, QPointF centre, double rx, double ry, int corners, double roughness);
// The line with a displaced point added between every two.
QPolygonF Jagged(CDice& dice, const QPolygonF& line, double roughness);
QPolygonF BackToFront(QPolygonF places);
// Up to `count` places, `spacing` apart and `margin` inside the hex, from back to front.
QPolygonF Scatter(CDice& dice, int count, double spacing, double margin);
