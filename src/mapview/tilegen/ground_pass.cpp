/*
 * Chooses a hex's ground tile by its base terrain, then adds edge tiles where neighbours have a
 * different ground. Of the neighbours it reads only the terrain, not the tiles, so it does not
 * matter which hexes are done already. Ground variants are random, while edges and shafts follow
 * from the neighbours' directions.
 */
#include "mapview/tilegen/passes.h"
#include "mapview/tilegen/variants.h"
#include "platform/containers.h"

namespace {

struct SGroundRule {
    STileRange Standard;
    STileRange Hive = Standard;
};

constexpr STileRange Sea{"tile_sea_01.png", "tile_sea_04.png"};
constexpr STileRange ThermalSea{"tile_sea_thermal_01.png", "tile_sea_thermal_04.png"};
constexpr STileRange HiveFloor{"tile_hive_ground01.png", "tile_hive_ground07.png"};

// By base terrain.
constexpr std::array<SGroundRule, Terrain::FirstOverlay> GroundRules = {{
    {{"tile_desert_01.png", "tile_desert_15.png"}},
    {{"tile_ashwaste_01.png", "tile_ashwaste_08.png"}},
    {{"tile_jungle_ground_01.png", "tile_jungle_ground_04.png"}},
    {{"tile_hivewall_ground01.png", "tile_hivewall_ground06.png"}, HiveFloor},
    {Sea},
    {Sea},
    {ThermalSea},
    {ThermalSea, HiveFloor},
    {{"tile_sea_toxic_01.png", "tile_sea_toxic_04.png"}},
}};

// In a hive, a line of lava is a shaft.
constexpr std::pair<int32_t, TileName> Shafts[] = {
    {West | East, "tile_shaft_01.png"},
    {SouthWest | NorthEast, "tile_shaft_02.png"},
};

// Tells what the hex itself must be; the edge tile goes on that hex, not on the neighbour.
enum class EEdgeOn { AnyOtherGround, Water, WaterInHive };

struct SEdgeRule {
    TileName FirstVariant;
    EEdgeOn On;
    int32_t Neighbour;
};

// Water beside ash meets both the first and the fourth rule. If their tiles share a layer, the
// later one stays, so the order of the rows matters.
constexpr SEdgeRule EdgeRules[] = {
    {"tile_ashwaste_merge_01.png", EEdgeOn::AnyOtherGround, Terrain::Ash},
    {"tile_jungle_merge_01.png", EEdgeOn::AnyOtherGround, Terrain::Grass},
    {"tile_coast_desert_01.png", EEdgeOn::Water, Terrain::Wasteland},
    {"tile_coast_ashwaste_01.png", EEdgeOn::Water, Terrain::Ash},
    {"tile_coast_grass_01.png", EEdgeOn::Water, Terrain::Grass},
    {"tile_hive_dock_01.png", EEdgeOn::WaterInHive, Terrain::HiveBase},
};

bool Applies(const SEdgeRule& rule, int32_t base, bool hive) {
    if (rule.On == EEdgeOn::AnyOtherGround)
        return base != rule.Neighbour;
    // A hive keeps the ordinary coasts and adds the dock, which applies nowhere else.
    return Terrain::IsWater(base) && (hive || rule.On == EEdgeOn::Water);
}

// For each base terrain, the directions of the neighbours that have it.
std::array<int32_t, Terrain::FirstOverlay> SidesByBase(const CGenerationRun& run, const SSite& site) {
    std::array<int32_t, Terrain::FirstOverlay> sides{};
    // Neighbours beyond the map's edge, or with a base terrain outside the table, set no bit.
    for (const EHexDirection direction : g_HexDirections)
        if (const SScnHex* hex = run.Neighbour(site, direction); hex && IsIndexOf(sides, hex->BaseTerrain))
            sides[hex->BaseTerrain] |= direction;
    return sides;
}

} // namespace

void PlaceGround(CGenerationRun& run, const SSite& site) {
    if (const SGroundRule* rule = ElementAt(GroundRules, site.Hex.BaseTerrain))
        run.Fill(site.Hex, run.IsHive() ? rule->Hive : rule->Standard);
    if (!run.IsHive() || site.Hex.BaseTerrain != Terrain::LavaPool)
        return;
    const int32_t lava = SidesByBase(run, site)[Terrain::LavaPool];
    // Further lava sides do not matter: lava to the West, East and NorthEast still gives the first
    // shaft. A single side gives none.
    for (const auto& [sides, name] : Shafts)
        if ((lava & sides) == sides)
            run.Place(site.Hex, name);
}

void PlaceMergesAndCoasts(CGenerationRun& run, const SSite& site) {
    const auto sides = SidesByBase(run, site);
    // With ash to the West and East, the offset is the index of the other four directions.
    for (const SEdgeRule& rule : EdgeRules)
        if (sides[rule.Neighbour] != NoDirection && Applies(rule, site.Hex.BaseTerrain, run.IsHive()))
            run.Place(site.Hex, rule.FirstVariant, EdgeVariant(sides[rule.Neighbour]));
}
