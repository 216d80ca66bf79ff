// A piece of land given by its heights, seen from above and in front, with light, cast shadows and inked skylines.
#pragma once

#include "kit/canvas.h"

struct SRelief {
    // 0 where the ground beneath stays as it is.
    std::function<double(QPointF)> Height;
    // The colour at a place and height, in the light that falls there: -1 to 1, and 0 on level ground.
    std::function<QColor(QPointF, double height, double light)> Colour;
};

// Covers the whole picture.
void DrawRelief(CCanvas& canvas, const SRelief& relief);
