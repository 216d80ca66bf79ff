/*
 * Places the tile for overlay terrain that needs no line or group of hexes. Strongpoints look at
 * their eastern neighbour; other overlays go through a table, by a binary search for the overlay
 * and then a walk over its rows until one fits the base terrain and tile style. The chosen range
 * goes to Fill, which picks a variant at random or keeps a suitable one. Where no row fits, as for
 * a crater on grass outside a hive, the hex's tiles stay as they were.
 */
#include "mapview/tilegen/passes.h"

namespace {

enum class EStyles { Standard, Hive, Both };

// Left empty so that Fits compares the hex's base with itself, which always holds.
constexpr std::optional<int32_t> AnyBase;

// The two names only mark the ends of a range: whatever the tile set lists between them can be
// drawn. Where both are the same, writing that one tile still uses up a random number.
struct SOverlayRule {
    int32_t Overlay;
    EStyles Styles;
    std::optional<int32_t> Base;
    STileRange Tiles;

    bool Fits(const SScnHex& hex, bool hive) const {
        // Rules out only the opposite style: in a hive, Standard fails while Hive and Both pass.
        return Styles != (hive ? EStyles::Standard : EStyles::Hive) &&
               Base.value_or(hex.BaseTerrain) == hex.BaseTerrain;
    }
};

using enum Terrain::ECode;
using enum EStyles;

// Sorted by overlay. The first rule that fits is taken; without one, the hex gets nothing.
constexpr SOverlayRule OverlayRules[] = {
    {MountainTop, Hive, AnyBase, {"tile_hallway_top01.png", "tile_hallway_top01.png"}},
    {Crater, Standard, Wasteland, {"tile_crater_desert_01.png", "tile_crater_desert_04.png"}},
    {Crater, Standard, Ash, {"tile_crater_ashwaste_01.png", "tile_crater_ashwaste_04.png"}},
    {Crater, Hive, AnyBase, {"tile_crater_hive_01.png", "tile_crater_hive_02.png"}},
    {Hill, Both, Wasteland, {"Hills_Dunes/tile01.png", "Hills_Dunes/tile06.png"}},
    {Hill, Both, Ash, {"tile_hill_ashwaste_01.png", "tile_hill_ashwaste_06.png"}},
    {Rock, Standard, Wasteland, {"tile_rocks_huge_01.png", "tile_rocks_huge_03.png"}},
    {Rock, Standard, Ash, {"tile_rocks_huge_ashwaste_01.png", "tile_rocks_huge_ashwaste_03.png"}},
    {Rock, Hive, AnyBase, {"tile_pillar_01.png", "tile_pillar_01.png"}},
    {Rough, Both, Wasteland, {"tile_rocks_01.png", "tile_rocks_04.png"}},
    {Rough, Both, Ash, {"tile_rocks_ashwaste_01.png", "tile_rocks_ashwaste_04.png"}},
    {SparseJungle, Both, Grass, {"tile_jungle_sparse_01.png", "tile_jungle_sparse_04.png"}},
    {SparseJungle, Both, AnyBase, {"tile_trees_dead_sparse_01.png", "tile_trees_dead_sparse_03.png"}},
    {NormalJungle, Standard, Grass, {"tile_jungle_dense_01.png", "tile_jungle_dense_08.png"}},
    {NormalJungle, Standard, AnyBase, {"tile_trees_dead_01.png", "tile_trees_dead_03.png"}},
    {NormalJungle, Hive, AnyBase, {"tile_hive_interior_01.png", "tile_hive_interior_05.png"}},
    {DenseJungle, Both, Grass, {"tile_jungle_big_01.png", "tile_jungle_big_03.png"}},
    {DenseJungle, Both, AnyBase, {"tile_trees_dead_dense_01.png", "tile_trees_dead_dense_03.png"}},
    {Swamp, Both, AnyBase, {"tile_swamp_01.png", "tile_swamp_02.png"}},
    {ClaspWeed, Both, AnyBase, {"tile_plant_clasp_weed_01.png", "tile_plant_clasp_weed_03.png"}},
    {MarrowfenMonster, Both, AnyBase, {"tile_plant_marrowfen_monster_01.png", "tile_plant_marrowfen_monster_02.png"}},
    {AlienPlant, Both, AnyBase, {"tile_plant_alien_plant_01.png", "tile_plant_alien_plant_02.png"}},
    {ShiftingSand, Both, Wasteland, {"tile_shifting_sand_desert_01.png", "tile_shifting_sand_desert_02.png"}},
    {ShiftingSand, Both, Ash, {"tile_shifting_sand_ashwaste_01.png", "tile_shifting_sand_ashwaste_02.png"}},
    {Settlement, Standard, AnyBase, {"tile_settlement_01.png", "tile_settlement_04_eagles.png"}},
    {Settlement, Hive, AnyBase, {"tile_hive_settlement_01.png", "tile_hive_settlement_04.png"}},
    {RuinedSettlement, Standard, AnyBase, {"tile_settlement_destroyed_01.png", "tile_settlement_destroyed_04.png"}},
    {RuinedSettlement,
     Hive,
     AnyBase,
     {"tile_hive_settlement_01_destroyed.png", "tile_hive_settlement_04_destroyed.png"}},
    {TukCamp, Standard, AnyBase, {"tile_settlement_tuk_01.png", "tile_settlement_tuk_04.png"}},
    {TukCamp, Hive, AnyBase, {"tile_hive_settlement_tuk_01.png", "tile_hive_settlement_tuk_04.png"}},
    {RuinedTukCamp,
     Standard,
     AnyBase,
     {"tile_settlement_tuk_destroyed_01.png", "tile_settlement_tuk_destroyed_04.png"}},
    {RuinedTukCamp,
     Hive,
     AnyBase,
     {"tile_hive_settlement_tuk_01_destroyed.png", "tile_hive_settlement_tuk_04_destroyed.png"}},
    {Fortification, Standard, AnyBase, {"tile_fortification_01.png", "tile_fortification_04.png"}},
    {Fortification, Hive, AnyBase, {"tile_hive_barricade_01.png", "tile_hive_barricade_03.png"}},
    {Factory, Standard, AnyBase, {"tile_factory_01.png", "tile_factory_04.png"}},
    {Factory, Hive, AnyBase, {"tile_hive_factory_01.png", "tile_hive_factory_03.png"}},
    {FactoryRuin, Standard, AnyBase, {"tile_factory_destroyed_01.png", "tile_factory_destroyed_02.png"}},
    {FactoryRuin, Hive, AnyBase, {"tile_hive_factory_01_destroyed.png", "tile_hive_factory_03_destroyed.png"}},
    {MachineGraveyard, Standard, AnyBase, {"tile_machine_graveyard_01.png", "tile_machine_graveyard_03.png"}},
    {MachineGraveyard, Hive, AnyBase, {"tile_hive_machine_graveyard_01.png", "tile_hive_machine_graveyard_03.png"}},
};
// The binary search in PlaceOverlay needs this order. The order of rows within one overlay is not
// checked here: a row for a certain base must come before an AnyBase row of the same style, or it
// would never be taken. SparseJungle on grass would then get dead trees.
static_assert(std::ranges::is_sorted(OverlayRules, {}, &SOverlayRule::Overlay));

// Side by side, strongpoints make one building, which the easternmost closes.
void PlaceStrongpoint(CGenerationRun& run, const SSite& site) {
    // At the map's eastern edge there is no neighbour, so the building closes there. Of three in a
    // row, the first two get tile 01 and the last gets 02; one alone also gets 02.
    const SScnHex* east = run.Neighbour(site, East);
    run.Place(site.Hex,
              east && east->OverlayTerrain == Strongpoint ? "tile_strongpoint_01.png" : "tile_strongpoint_02.png");
}

} // namespace

void PlaceOverlay(CGenerationRun& run, const SSite& site) {
    // The table has no row for strongpoints, so the lookup below places nothing more for them.
    if (site.Hex.OverlayTerrain == Strongpoint)
        PlaceStrongpoint(run, site);
    const int32_t overlay = site.Hex.OverlayTerrain;
    const auto* first = std::lower_bound(std::begin(OverlayRules), std::end(OverlayRules), overlay,
                                         [](const SOverlayRule& rule, int32_t code) { return rule.Overlay < code; });
    // Stops at the first row that fits or that belongs to another overlay. DenseJungle on ash
    // passes over its Grass row and takes the AnyBase row after it.
    const auto* rule = std::find_if(first, std::end(OverlayRules), [&](const SOverlayRule& each) {
        return each.Overlay != overlay || each.Fits(site.Hex, run.IsHive());
    });
    // The walk can end on another overlay's row, or at the table's end for a code beyond the last
    // row; both mean that nothing fits.
    if (rule != std::end(OverlayRules) && rule->Overlay == overlay)
        run.Fill(site.Hex, rule->Tiles);
}
