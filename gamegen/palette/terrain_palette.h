// The 36 hexes of the editor's terrain palette.
#pragma once

#include "kit/picture_list.h"

void AddTerrainPalette(CPictureList& pictures);
