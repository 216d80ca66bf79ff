// Miniatures of people and creatures.
#pragma once

#include "units/miniature.h"

void BuildInfantry(CMiniature& m);
void BuildHeavyInfantry(CMiniature& m);
void BuildStiltRider(CMiniature& m);
void BuildBurrowers(CMiniature& m);
void BuildFenstrider(CMiniature& m);
