// The screen that edits every field of a placed unit, its trigger and its heroes.
#pragma once

#include "scenario/unit.h"

// True if the designer confirmed and the unit is no longer as it was.
bool EditUnitParams(SScnUnit& unit);
