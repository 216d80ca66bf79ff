// The dialog that edits a trigger: adds, edits and deletes its conditions.
#pragma once

#include "scenario/conditions.h"

// True if the designer confirmed; otherwise the trigger is as it was.
bool EditTrigger(SScnConditionList& trigger);
