// The two plain-text reports on a scenario, as the bytes of their files.
#pragma once

#include "gamedata/unit_type_table.h"
#include "scenario/scenario.h"

struct SValidationReport {
    bool Passed = true;
    QByteArray Text;
};

// Looks for hexes without terrain, and for units in the first slot whose type is unknown.
SValidationReport ValidateScenario(const CScenario& scenario, const CUnitTypeTable& unitTypes);

// Each side's units and their cost, and the victory hexes.
QByteArray MakeStatistics(const CScenario& scenario, const CUnitTypeTable& unitTypes);
