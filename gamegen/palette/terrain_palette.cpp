/*
 * Registers one picture for each terrain in the editor's palette. The table pairs a name with a
 * painting, and the loop turns each pair into a file name and a function that paints it on
 * request. Plain grounds are wrapped by GroundHex, while the other entries use the terrain
 * painters directly or with arguments bound by With.
 */
#include "palette/terrain_palette.h"

#include "ground/ground.h"
#include "terrain/nature.h"
#include "terrain/sites.h"

void AddTerrainPalette(CPictureList& pictures) {
    // A name serves twice, in the file name and as the first argument of Painted: "Ash" gives
    // Editor/TerrainAsh.png. It must therefore be unique, and renaming an entry changes both.
    // Intact and ruined variants share a painter and differ in the bound state, as the three
    // jungles differ in the bound wood.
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
        {"Crater", With(PaintCraters, Colour::Earth, 66, 1)},
        {"Hill", PaintHills},
        {"Rock", With(PaintCrags, Colour::Stone, 2)},
        {"Rough", With(PaintBoulders, Colour::Stone)},
        {"JungleSparse", With(PaintJungle, SparseWood, Contained)},
        {"JungleNormal", With(PaintJungle, NormalWood, Contained)},
        {"JungleDense", With(PaintJungle, DenseWood, Contained)},
        {"Swamp", With(PaintSwamp, Contained)},
        {"ClaspWeed", PaintClaspWeed},
        {"Monster", PaintMonster},
        {"AlienPlant", PaintAlienPlants},
        {"ShiftingSand", With(PaintShiftingSand, Colour::Sand)},
        {"HumanSettlement", With(PaintSettlement, EState::Intact, ELandmark::None)},
        {"HumanSettlementRuined", With(PaintSettlement, EState::Ruined, ELandmark::None)},
        {"TukCamp", With(PaintCamp, EState::Intact)},
        {"TukCampRuin", With(PaintCamp, EState::Ruined)},
        {"Fortification", With(PaintFortification, 2, 0)},
        {"Strongpoint", PaintStrongpoint},
        {"Trench", PaintTrenches},
        {"Factory", With(PaintFactory, EState::Intact, Brickworks)},
        {"FactoryRuin", With(PaintFactory, EState::Ruined, Brickworks)},
        {"OreMine", PaintOreMine},
        {"MachineGraveyard", With(PaintMachineGraveyard, Colour::Rust)},
    };
    // The lambda captures the pair by value, because the table is local and is gone once this
    // function returns.
    for (const auto& terrain : terrains)
        pictures.Add("Editor/Terrain" + terrain.first + ".png",
                     [terrain] { return Painted(terrain.first, terrain.second); });
}
