// Miniatures that fly, each on a post above its base.
#pragma once

#include "units/miniature.h"

void BuildGyroplane(CMiniature& m);
void BuildKite(CMiniature& m);
void BuildBlimp(CMiniature& m);
