#include "palette/terrain_palette.h"

#include "ground/ground.h"

namespace {

void PaintStones(CCanvas& canvas) {
    for (const QPointF place : Scatter(canvas.Dice, 7, 45, 35))
        canvas.Body(Polygon(Lump(canvas.Dice, place, 22, 17, 7, 0.2)), Colour::Stone);
}

} // namespace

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
        {"Cliff", PaintStones},
        {"GentleSlope", PaintStones},
        {"Mountain", PaintStones},
        {"Volcano", PaintStones},
        {"Crater", PaintStones},
        {"Hill", PaintStones},
        {"Rock", PaintStones},
        {"Rough", PaintStones},
        {"JungleSparse", PaintStones},
        {"JungleNormal", PaintStones},
        {"JungleDense", PaintStones},
        {"Swamp", PaintStones},
        {"ClaspWeed", PaintStones},
        {"Monster", PaintStones},
        {"AlienPlant", PaintStones},
        {"ShiftingSand", PaintStones},
        {"HumanSettlement", PaintStones},
        {"HumanSettlementRuined", PaintStones},
        {"TukCamp", PaintStones},
        {"TukCampRuin", PaintStones},
        {"Fortification", PaintStones},
        {"Strongpoint", PaintStones},
        {"Trench", PaintStones},
        {"Factory", PaintStones},
        {"FactoryRuin", PaintStones},
        {"OreMine", PaintStones},
        {"MachineGraveyard", PaintStones},
    };
    for (const auto& terrain : terrains)
        pictures.Add("Editor/Terrain" + terrain.first + ".png",
                     [terrain] { return Painted(terrain.first, terrain.second); });
}
