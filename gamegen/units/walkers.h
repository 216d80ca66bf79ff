// Miniatures of machines on legs.
#pragma once

#include "units/miniature.h"

void BuildWalker(CMiniature& m);
void BuildHeavyWalker(CMiniature& m);
void BuildTitan(CMiniature& m);
void BuildWalkingHall(CMiniature& m);
