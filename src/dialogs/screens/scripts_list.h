// The table of a scenario's scripts on the scenario parameters screen.
#pragma once

#include "scenario/scripts.h"

QString ScriptsMarkup(const std::vector<SScnScript>& scripts);
