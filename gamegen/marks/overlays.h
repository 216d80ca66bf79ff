// The tile set's overlays: fog, the selection ring, and the marks that the game lays on hexes and units.
#pragma once

#include "kit/picture_list.h"

void AddOverlays(CPictureList& pictures);
