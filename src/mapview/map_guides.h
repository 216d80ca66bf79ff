// The lines drawn over the map to guide the designer.
#pragma once

#include "mapview/canvas/map_canvas.h"

void DrawHexBorders(CMapCanvas& canvas, const SHexRange& range, const SHexGrid& grid);

// A dotted line along the outermost pixels of the rectangle.
void DrawBoundary(CMapCanvas& canvas, const QRect& boundary);
