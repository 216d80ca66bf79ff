// Paints a model as it stands in a hex, in the house style: seen from above and in front, lit, inked and shadowed.
#pragma once

#include "kit/canvas.h"
#include "units/model.h"

// The model's x runs to the right of the picture, its y away from the viewer.
void PaintPortrait(CCanvas& canvas, const CModel& model);
