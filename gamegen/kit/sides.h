// The sides of a hex, and pictures that carry on across them.
#pragma once

#include "kit/canvas.h"
#include "scenario/hex_geometry.h"

using Shader = std::function<QColor(QPointF)>;

// From a hex to its neighbour.
QPointF StepTo(EHexDirection side);
QPointF MiddleOf(EHexDirection side);
// Clockwise.
std::vector<EHexDirection> SidesIn(int32_t mask);
// Every mask of `fewest` to `most` sides.
std::vector<int32_t> MasksOf(int fewest, int most);

// Shades the hex. Opaque paint overlaps the neighbours a little, so that no hairline shows when the map is scaled
// down; translucent paint does not, because it would show twice.
void ShadeHex(CCanvas& canvas, const Shader& shader);

// A painting of a ground as a colour for every point of the hex and its neighbours.
Shader TextureOf(const Painting& ground);
