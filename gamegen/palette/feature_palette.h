// The palette of the terrain features layer: a small scene for each kind of river and road.
#pragma once

#include "kit/picture_list.h"

void AddFeaturePalette(CPictureList& pictures);
