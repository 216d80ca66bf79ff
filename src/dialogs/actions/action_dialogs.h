// The ten dialogs that edit a script action.
#pragma once

#include "scenario/actions.h"

// True if the designer confirmed; otherwise the action is as it was.
bool EditAction(SScnAction& action);
