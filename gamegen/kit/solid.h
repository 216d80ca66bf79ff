// SSolid: a convex body seen from above and in front, of which buildings, rocks and machines are made.
#pragma once

#include "kit/canvas.h"

// A place and a heading on the ground. It takes x to the right, y to the front and z upwards onto the picture.
struct SSite {
    QPointF Foot;
    double Turn = 0; // clockwise, as a fraction of a circle

    QPointF At(double x, double y, double z = 0) const;
    SSite Moved(double x, double y, double z = 0) const { return {At(x, y, z), Turn}; }
    // Level outlines around the foot, clockwise.
    QPolygonF Rectangle(double width, double depth, double z = 0) const;
    QPolygonF Ring(double radius, int corners, double z = 0) const;
};

struct SSolid {
    QPolygonF Base; // clockwise
    QPolygonF Top;  // corner for corner above the base; it may shrink to a ridge or a point
    double Height = 0;
};

// `taper` is the size of the top as a share of the base.
SSolid Block(const SSite& site, double width, double depth, double height, double taper = 1);
SSolid Drum(const SSite& site, double radius, double height, double taper = 1, int corners = 18);

// The light on an upright face that stands on this edge of a clockwise outline.
double FaceLight(QPointF from, QPointF to);

void CastShadow(CCanvas& canvas, const SSolid& solid);
void DrawSolid(CCanvas& canvas, const SSolid& solid, const QColor& colour);
// The solid with its shadow.
void Stand(CCanvas& canvas, const SSolid& solid, const QColor& colour);
