// The dialog that edits a script: its trigger, when it runs, and its actions.
#pragma once

#include "scenario/scripts.h"

// True if the designer confirmed; otherwise the script is as it was.
bool EditScript(SScnScript& script);
