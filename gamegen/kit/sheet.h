// A sheet: equal frames side by side in one picture.
#pragma once

#include "kit/canvas.h"

#include <vector>

QImage PaintedSheet(const QString& name, const std::vector<Painting>& frames, QSize frameSize = {HexSize, HexSize});
