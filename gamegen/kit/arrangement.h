// Props that find their own places in a hex, so that other dice give another layout.
#pragma once

#include "kit/canvas.h"

#include <vector>

struct SProp {
    int Count = 1;
    double Radius = 0; // of the ground that one takes up
    std::function<void(CCanvas&, QPointF foot, double radius)> Draw;
};

// A prop from a routine that takes a foot, a size and these settings.
SProp Prop(int count, double radius, auto draw, auto... settings) {
    return {count, radius, [=](CCanvas& canvas, QPointF foot, double size) { draw(canvas, foot, size, settings...); }};
}

// Spreads the props over the hex and draws them from back to front.
void Arrange(CCanvas& canvas, const std::vector<SProp>& props);
