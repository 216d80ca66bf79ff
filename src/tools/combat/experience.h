// What both sides learn from one side's fire.
#pragma once

#include "tools/combat/combat_unit.h"
#include "tools/combat/volley.h"

// `hits` are all those that the target has yet to take.
void AwardExperience(SCombatUnit& shooter, SCombatUnit& target, const HitQueue& hits);
