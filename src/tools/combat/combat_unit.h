// SCombatUnit: a unit as it goes into an engagement or comes out of one.
#pragma once

#include "gamedata/unit_type_table.h"

struct SCombatUnit {
    const SUnitType* Type = nullptr;
    int32_t Strength = 0;  // models alive
    int32_t HitPoints = 0; // left in the front model
    int32_t Experience = 0;
    int32_t Morale = 100;
};
