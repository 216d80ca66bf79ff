// The weapon animations and impacts that the hand-written effects table names. Each is a strip of square frames.
#pragma once

#include "kit/picture_list.h"

void AddEffects(CPictureList& pictures);
