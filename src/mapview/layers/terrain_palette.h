// The pictures and names of the terrain palette, by terrain code.
#pragma once

#include "gamedata/terrain_codes.h"

#include <array>

// One palette row: the picture to load and the caption under it. The pointers are to string
// literals, which live for the whole run, so nothing has to be freed.
struct STerrainPaletteEntry {
    const char* ImageFile;
    const char* Name;
};

// The position in this table is the terrain code. An item's number is stored in the hex as it is,
// and the stored number picks the picture again: clicking item 4, Deep Water, stores 4. The order
// must therefore match the terrain codes, with base terrains before the overlays, and moving a row
// changes what it paints. A row too many does not compile, but a row too few does, and leaves null
// pointers in the last entry.
inline constexpr std::array<STerrainPaletteEntry, Terrain::Count> g_TerrainPalette = {{
    {"Editor/TerrainWasteland.png", "Wasteland"},
    {"Editor/TerrainAsh.png", "Ash"},
    {"Editor/TerrainGrass.png", "Grass"},
    {"Editor/TerrainHiveBase.png", "Hive Base"},
    {"Editor/TerrainWater.png", "Deep Water"},
    {"Editor/TerrainShallowWater.png", "Shallow Water"},
    {"Editor/TerrainBoilingWater.png", "Thermal Water"},
    {"Editor/TerrainLava.png", "Lava Pool"},
    {"Editor/TerrainToxic.png", "Toxic Pool"},
    {"Editor/TerrainCliff.png", "Cliff"},
    {"Editor/TerrainGentleSlope.png", "Gentle Slope"},
    {"Editor/TerrainMountain.png", "Mountain Top"},
    {"Editor/TerrainVolcano.png", "Volcano Top"},
    {"Editor/TerrainCrater.png", "Crater"},
    {"Editor/TerrainHill.png", "Hill"},
    {"Editor/TerrainRock.png", "Rock"},
    {"Editor/TerrainRough.png", "Rough/Rocks"},
    {"Editor/TerrainJungleSparse.png", "Sparse Jungle"},
    {"Editor/TerrainJungleNormal.png", "Normal Jungle"},
    {"Editor/TerrainJungleDense.png", "Dense Jungle"},
    {"Editor/TerrainSwamp.png", "Swamp"},
    {"Editor/TerrainClaspWeed.png", "Clasp Weed"},
    {"Editor/TerrainMonster.png", "Marrowfen Monster"},
    {"Editor/TerrainAlienPlant.png", "Alien Plant"},
    {"Editor/TerrainShiftingSand.png", "Shifting Sand"},
    {"Editor/TerrainHumanSettlement.png", "Settlement"},
    {"Editor/TerrainHumanSettlementRuined.png", "Ruined Settlement"},
    {"Editor/TerrainTukCamp.png", "Tuk Camp"},
    {"Editor/TerrainTukCampRuin.png", "Ruined Tuk Camp"},
    {"Editor/TerrainFortification.png", "Fortification"},
    {"Editor/TerrainStrongpoint.png", "Strongpoint"},
    {"Editor/TerrainTrench.png", "Trench"},
    {"Editor/TerrainFactory.png", "Factory"},
    {"Editor/TerrainFactoryRuin.png", "Factory Ruin"},
    {"Editor/TerrainOreMine.png", "Ore Mine"},
    {"Editor/TerrainMachineGraveyard.png", "Machine Graveyard"},
}};
