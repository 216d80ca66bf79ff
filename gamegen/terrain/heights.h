// Hills, mountains and volcanoes, modelled in relief.
#pragma once

#include "kit/canvas.h"

#include <vector>

struct SSummit {
    QPointF Foot;
    double Radius = 0;
    double Height = 0;
};

using Summits = std::vector<SSummit>;

// A hex of hills that reach a little beyond it: round at a `sharpness` of 0, crested like dunes at 1.
void PaintMounds(CCanvas& canvas, const QColor& soil, double sharpness);
void PaintMassif(CCanvas& canvas, const Summits& summits);
// The first summit is the volcano, the others are its foothills.
void PaintCone(CCanvas& canvas, const Summits& summits);
