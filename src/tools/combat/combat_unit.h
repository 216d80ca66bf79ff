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

struct SCombatLosses {
    int32_t Models = 0;
    int32_t HitPoints = 0;
};

// Without experience, and with a morale that neither helps nor hinders.
SCombatUnit AtFullStrength(const SUnitType& type);

// Strikes the front model. Damage beyond the points that it has left is lost.
void TakeHit(SCombatUnit& unit, int32_t damage);

SCombatLosses LossesBetween(const SCombatUnit& before, const SCombatUnit& after);

int32_t ExperienceLevel(const SCombatUnit& unit);

struct SMoraleModifiers {
    int32_t Initiative = 0;
    int32_t Accuracy = 0;
};

SMoraleModifiers MoraleModifiers(const SCombatUnit& unit);
