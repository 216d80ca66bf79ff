// The program icon and the toolbar icons.
#pragma once

#include "kit/picture_list.h"

void AddIcons(CPictureList& pictures);
