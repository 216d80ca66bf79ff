// The maps that the benchmarks work on.
#pragma once

#include "scenario/scenario.h"

#include <string>

// Of a file in a folder that is removed when the program ends.
QString ScratchPath(const QString& name);

// A square map with something in every layer of every hex, and a unit on one hex in twenty. A hex's content depends
// only on its position, so maps of all sizes look the same in their common corner.
CScenario MakeFullMap(int32_t side);

// The path of a file that holds that map.
QString SavedFullMap(int32_t side);

// For instance "Load/200x200".
std::string NameWithSize(const std::string& name, int32_t side);
