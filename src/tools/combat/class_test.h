// The class-against-class test: a table of the predicted losses for every pair of unit types from two selections.
#pragma once

#include "gamedata/terrain_table.h"
#include "gamedata/unit_type_table.h"
#include "tools/combat/combat_status.h"

#include <span>

struct SUnitTypeSelection {
    static constexpr int32_t Any = -1;

    int32_t Class = Any;
    int32_t Faction = Any;
};

struct SClassTestSetup {
    SUnitTypeSelection Attackers; // the rows
    SUnitTypeSelection Defenders; // the columns
    int32_t Range = 1;
    bool Assault = false;
};

// Replaces `report` with the bytes of the report file. A test that cannot be simulated leaves it empty.
SCombatStatus RunClassTest(const SClassTestSetup& setup, const CUnitTypeTable& types,
                           std::span<const STerrainType> terrains, QByteArray& report);
