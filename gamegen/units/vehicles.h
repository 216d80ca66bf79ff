// Miniatures on wheels, tracks and runners.
#pragma once

#include "units/miniature.h"

// Each builder adds one vehicle to the miniature, facing along x and standing at height 0.
void BuildCar(CMiniature& m);
void BuildArmouredWagon(CMiniature& m);
void BuildTank(CMiniature& m);
void BuildTankHunter(CMiniature& m);
void BuildHeavyTank(CMiniature& m);
void BuildLorry(CMiniature& m);
void BuildSkiff(CMiniature& m);
void BuildSledge(CMiniature& m);
