// The four dialogs that edit a trigger condition.
#pragma once

#include "scenario/conditions.h"

// True if the designer confirmed; otherwise the condition is as it was.
bool EditCondition(SScnCondition& condition);
