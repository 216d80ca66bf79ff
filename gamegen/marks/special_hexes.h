// The marks of special hexes: tokens, each with its own place on the rim, so that a hex can show them all at once.
#pragma once

#include "kit/picture_list.h"

void AddSpecialHexMarks(CPictureList& pictures);
