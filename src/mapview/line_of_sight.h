// An estimate, for the designer, of how much terrain stands between two hexes.
#pragma once

#include "gamedata/terrain_table.h"
#include "scenario/scenario.h"

#include <span>

// Up to 100: nothing is blocked towards a neighbour, and everything beyond six hexes.
int GetBlockedLosPercent(const CScenario& scenario, std::span<const STerrainType> terrainTypes, SHexCoord from,
                         SHexCoord to);
