/*
 * Lists the overlay tiles from three tables: natural terrain, built-up sites and the hive's
 * interior. Each row is a family, made of a name pattern, a number of tiles and the paintings they
 * share. The rows bind colours and settings to paint functions, so a new terrain with an existing
 * painter takes just a new row. AddOverlayTiles walks the tables in order and gives the catalogue
 * one tile for each number in a family.
 */
#include "landscape/landscape.h"
#include "terrain/heights.h"
#include "terrain/hive.h"
#include "terrain/nature.h"
#include "terrain/sites.h"

namespace {

using enum EState;

constexpr QColor Sandstone{176, 142, 110};
// Craters, crags and boulders of the ashwaste all use it, so a change here shifts them together
// and keeps them matching.
constexpr QColor Cinder{104, 98, 104};
constexpr QColor Limestone{158, 158, 146};

// Count and the number of paintings are independent. With more tiles than paintings the list
// starts again; with fewer, the last paintings go unused. The list must not be empty, because the
// tile's number is taken modulo its size.
struct SFamily {
    const char* Pattern;
    int Count;
    std::vector<Painting> Paintings; // taken in turn
};

// The order matters to families with fewer than four tiles: the grass and hive craters have two
// each, so they get the 70 and 44 entries and not the last two.
std::vector<Painting> Craters(const QColor& soil) {
    return {With(PaintCraters, soil, 70, 1), With(PaintCraters, soil, 44, 3), With(PaintCraters, soil, 58, 2),
            With(PaintCraters, soil, 32, 5)};
}

// The limestone family has two tiles and stops at the second entry; the sandstone and cinder ones
// use all three.
std::vector<Painting> Crags(const QColor& rock) {
    return {With(PaintCrags, rock, 1), With(PaintCrags, rock, 2), With(PaintCrags, rock, 3)};
}

// Serves whole and ruined towns alike. The ruins have four tiles for these three paintings, so
// their fourth comes round to the one without a landmark again.
std::vector<Painting> Settlements(EState state) {
    return {With(PaintSettlement, state, ELandmark::None), With(PaintSettlement, state, ELandmark::Belfry),
            With(PaintSettlement, state, ELandmark::Granary)};
}

std::vector<SFamily> Nature() {
    return {
        {"Woods/tile_jungle_sparse_%1", 4, {With(PaintJungle, SparseWood, Joining)}},
        {"Woods/tile_jungle_dense_%1", 8, {With(PaintJungle, NormalWood, Joining)}},
        {"Woods/tile_jungle_big_%1", 3, {With(PaintJungle, DenseWood, Joining)}},
        {"Woods/tile_trees_dead_sparse_%1", 3, {With(PaintDeadWood, SparseWood)}},
        {"Woods/tile_trees_dead_%1", 3, {With(PaintDeadWood, NormalWood)}},
        {"Woods/tile_trees_dead_dense_%1", 3, {With(PaintDeadWood, DenseWood)}},
        {"Plants/tile_swamp_%1", 2, {With(PaintSwamp, Joining)}},
        {"Plants/tile_plant_clasp_weed_%1", 3, {PaintClaspWeed}},
        {"Plants/tile_plant_marrowfen_monster_%1", 2, {PaintMonster, PaintMonsterBrood}},
        {"Plants/tile_plant_alien_plant_%1", 2, {PaintAlienPlants}},
        {"Hills_Dunes/tile%1", 6, {With(PaintMounds, Colour::Sand, 1.0)}},
        {"Hills/tile_hill_ashwaste_%1", 6, {With(PaintMounds, Colour::Ash, 0.5)}},
        {"Hills/tile_hill_grass_%1", 4, {With(PaintMounds, Colour::Grass, 0.0)}},
        {"Craters/tile_crater_desert_%1", 4, Craters(Colour::Earth)},
        {"Craters/tile_crater_ashwaste_%1", 4, Craters(Cinder)},
        {"Craters/tile_crater_grass_%1", 2, Craters(Colour::Wood)},
        {"Craters/tile_crater_hive_%1", 2, Craters(Lit(Colour::Steel, -0.3))},
        {"Rocks/tile_rocks_huge_%1", 3, Crags(Sandstone)},
        {"Rocks/tile_rocks_huge_ashwaste_%1", 3, Crags(Cinder)},
        {"Rocks/tile_rocks_huge_grass_%1", 2, Crags(Limestone)},
        {"Rocks/tile_rocks_%1", 4, {With(PaintBoulders, Sandstone)}},
        {"Rocks/tile_rocks_ashwaste_%1", 4, {With(PaintBoulders, Cinder)}},
        {"Rocks/tile_rocks_grass_%1", 2, {With(PaintBoulders, Limestone)}},
        {"Sands/tile_shifting_sand_desert_%1",
         2,
         {With(PaintShiftingSand, Colour::Sand), With(PaintSinkholes, Colour::Sand)}},
        {"Sands/tile_shifting_sand_ashwaste_%1",
         2,
         {With(PaintShiftingSand, Colour::Ash), With(PaintSinkholes, Colour::Ash)}},
    };
}

// Eagles has a row of its own instead of a place in Settlements, so no ruin is drawn with it.
std::vector<SFamily> Sites() {
    return {
        {"Sites/tile_settlement_%1", 3, Settlements(Intact)},
        {"Sites/tile_settlement_04_eagles", 1, {With(PaintSettlement, Intact, ELandmark::Eagles)}},
        {"Sites/tile_settlement_destroyed_%1", 4, Settlements(Ruined)},
        {"Sites/tile_settlement_tuk_%1", 4, {With(PaintCamp, Intact)}},
        {"Sites/tile_settlement_tuk_destroyed_%1", 4, {With(PaintCamp, Ruined)}},
        {"Sites/tile_fortification_%1",
         4,
         {With(PaintFortification, 2, 0), With(PaintFortification, 1, 1), With(PaintFortification, 0, 2),
          With(PaintFortification, 2, 1)}},
        {"Sites/tile_strongpoint_%1", 2, {PaintStrongpointWing, PaintStrongpoint}},
        {"Sites/tile_factory_%1", 4, {With(PaintFactory, Intact, Brickworks)}},
        {"Sites/tile_factory_destroyed_%1", 2, {With(PaintFactory, Ruined, Brickworks)}},
        {"Sites/tile_machine_graveyard_%1", 3, {With(PaintMachineGraveyard, Colour::Rust)}},
        {"Sites/tile_ore_mine_%1", 1, {PaintOreMine}},
    };
}

// Ruined families carry the number in the middle of the name, before "_destroyed", unlike those in
// Sites, where it comes last.
std::vector<SFamily> Hive() {
    return {
        {"Hive/tile_pillar_%1", 1, {PaintPillar}},
        {"Hive/tile_hive_interior_%1", 5, {PaintStores}},
        {"Hive/tile_hive_settlement_%1", 4, {With(PaintTenements, Intact)}},
        {"Hive/tile_hive_settlement_%1_destroyed", 4, {With(PaintTenements, Ruined)}},
        {"Hive/tile_hive_settlement_tuk_%1", 4, {With(PaintSquat, Intact)}},
        {"Hive/tile_hive_settlement_tuk_%1_destroyed", 4, {With(PaintSquat, Ruined)}},
        {"Hive/tile_hive_barricade_%1", 3, {PaintBarricade}},
        {"Hive/tile_hive_factory_%1", 3, {With(PaintFactory, Intact, Steelworks)}},
        {"Hive/tile_hive_factory_%1_destroyed", 3, {With(PaintFactory, Ruined, Steelworks)}},
        {"Hive/tile_hive_machine_graveyard_%1", 3, {With(PaintMachineGraveyard, Colour::Steel)}},
    };
}

} // namespace

// All share one layer, so that generating again after a change of terrain replaces the old tile.
void AddOverlayTiles(CTileCatalogue& tiles) {
    // The tables are temporaries that live until the loop ends, so a reference into a row must not
    // be kept beyond it.
    for (const std::vector<SFamily>& group : {Nature(), Sites(), Hive()})
        for (const auto& [pattern, count, paintings] : group)
            for (int i = 0; i < count; ++i)
                tiles.Add(ELayer::Landscape, Numbered(pattern, i), paintings[i % paintings.size()], HexBox(Overhang));
}
