#include "palette/terrain_palette.h"

#include "ground/ground.h"
#include "terrain/nature.h"
#include "terrain/sites.h"

void AddTerrainPalette(CPictureList& pictures) {
    const std::pair<QString, Painting> terrains[] = {
        {"Wasteland", GroundHex(PaintWasteland)},
        {"Ash", GroundHex(PaintAsh)},
        {"Grass", GroundHex(PaintGrass)},
        {"HiveBase", GroundHex(PaintHivePaving)},
        {"Water", GroundHex(PaintDeepWater)},
        {"ShallowWater", GroundHex(PaintShallowWater)},
        {"BoilingWater", GroundHex(PaintThermalWater)},
        {"Lava", GroundHex(PaintLava)},
        {"Toxic", GroundHex(PaintToxicPool)},
        {"Cliff", PaintCliff},
        {"GentleSlope", PaintGentleSlope},
        {"Mountain", With(PaintMountain, Colour::Stone)},
        {"Volcano", PaintVolcano},
        {"Crater", PaintCraters},
        {"Hill", PaintHills},
        {"Rock", With(PaintCrags, Colour::Stone)},
        {"Rough", With(PaintBoulders, Colour::Stone)},
        {"JungleSparse", With(PaintJungle, SparseWood)},
        {"JungleNormal", With(PaintJungle, NormalWood)},
        {"JungleDense", With(PaintJungle, DenseWood)},
        {"Swamp", PaintSwamp},
        {"ClaspWeed", PaintClaspWeed},
        {"Monster", PaintMonster},
        {"AlienPlant", PaintAlienPlants},
        {"ShiftingSand", With(PaintShiftingSand, Colour::Sand)},
        {"HumanSettlement", With(PaintSettlement, EState::Intact)},
        {"HumanSettlementRuined", With(PaintSettlement, EState::Ruined)},
        {"TukCamp", With(PaintCamp, EState::Intact)},
        {"TukCampRuin", With(PaintCamp, EState::Ruined)},
        {"Fortification", PaintFortification},
        {"Strongpoint", PaintStrongpoint},
        {"Trench", PaintTrenches},
        {"Factory", With(PaintFactory, EState::Intact)},
        {"FactoryRuin", With(PaintFactory, EState::Ruined)},
        {"OreMine", PaintOreMine},
        {"MachineGraveyard", PaintMachineGraveyard},
    };
    for (const auto& terrain : terrains)
        pictures.Add("Editor/Terrain" + terrain.first + ".png",
                     [terrain] { return Painted(terrain.first, terrain.second); });
}
