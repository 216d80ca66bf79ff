/*
 * Runs the tile generator and the scenario checks against the sample game. Random landscapes must
 * not ask for a tile name that the set lacks, each block has to be long enough in the tile set,
 * and two scenarios have to load, validate and show their terrain. The fixture starts the editor
 * on the sample game, which the tests rely on for g_TileSet and g_UnitTypes.
 */
#include "gamedata/tile_set.h"
#include "mapview/tilegen/tile_generator.h"
#include "scenario/reports.h"
#include "tests/support/editor_test.h"

#include <QDir>
#include <QRegularExpression>

namespace {

class SampleGame : public CEditorTest {
protected:
    void SetUp() override { StartOnSampleGame(); }
};

// Few kinds of terrain at a time, so that they form lines and clusters.
CScenario RandomLandscape(int32_t style, CRandom& random) {
    const auto pick = [&](std::initializer_list<int32_t> choices) {
        return choices.begin()[random.Next() % choices.size()];
    };
    const int32_t base = random.Next() % Terrain::FirstOverlay;
    const int32_t overlay = Terrain::FirstOverlay + random.Next() % (Terrain::Count - Terrain::FirstOverlay);
    CScenario map;
    map.New(12, 12);
    map.Header.TileSet = style;
    for (SScnHex& hex : map.Hexes) {
        // A repeated choice is a likelier one: three entries in four are the map's base, and the
        // fourth is drawn from all base terrains and may match it too.
        hex.BaseTerrain = pick({base, base, base, random.Next() % Terrain::FirstOverlay});
        hex.OverlayTerrain = pick({overlay, overlay, overlay, Terrain::MountainTop});
        hex.Elevation = pick({1, 1, 2});
        // About one value in four becomes a straight line, that is two opposite sides, on one of
        // three axes; the others are 0.
        for (int32_t& sides : hex.Features)
            sides = random.Next() % 4 == 0 ? pick({West | East, NorthWest | SouthEast, SouthWest | NorthEast}) : 0;
    }
    return map;
}

// For instance "Tiles/Roads/tile_road_.png".
QString FamilyOf(QString path) {
    // Only the digits right before .png go, with their letter, so tile_hivewall_L1_01a.png becomes
    // tile_hivewall_L1_.png.
    return path.remove(QRegularExpression(R"(\d\d[a-z]?(?=\.png))"));
}

} // namespace

TEST_F(SampleGame, TileSetHasEveryNameThatARuleAsksFor) {
    CRandom random;
    for (int round = 0; round < 1000; ++round) {
        // Styles 0 and 1 take turns, 500 maps each.
        CScenario map = RandomLandscape(round % 2, random);
        ASSERT_THAT(GenerateTiles(map, g_TileSet, random).MissingNames, testing::IsEmpty());
    }
}

TEST_F(SampleGame, TileSetHasEveryVariantOfEachBlock) {
    const std::pair<int, QStringList> blocks[] = {
        {63,
         {"ashwaste_merge_01", "jungle_merge_01", "coast_desert_01", "coast_ashwaste_01", "coast_grass_01",
          "hive_dock_01"}},
        {23, {"mountain_01"}},
        {18, {"mountain_gentle_01", "hallway_01", "hallway_line_01"}},
        {17,
         {"river_major_01", "river_minor_01", "river_major_toxic_01", "river_minor_toxic_01", "river_major_thermal_01",
          "river_minor_thermal_01"}},
        {9,
         {"road_01", "road_minor_01", "hive_road_01", "hive_road_minor_01", "trench_01", "hivewall_L1_01a",
          "hivewall_L2_01a"}},
    };
    for (const auto& [count, names] : blocks) {
        for (const QString& name : names) {
            const STileRef first = g_TileSet.FindTile("tile_" + name + ".png").value();
            const auto& paths = g_TileSet.Layers[first.Layer].FilePaths;
            // The last variant is compared with the first: for a count of 63 that is the entry 62
            // places after it. A block cut short would meet another family there.
            EXPECT_EQ(FamilyOf(paths.at(first.Index + count - 1)), FamilyOf(paths[first.Index]));
        }
    }
}

TEST_F(SampleGame, ScenariosAreValidAndShowAllTheirTerrain) {
    for (const auto& [name, style] :
         {std::pair("heronford.kxscn", TileStyle::Standard), {"lower_kilns.kxscn", TileStyle::Hive}}) {
        SCOPED_TRACE(name);
        CScenario scenario;
        // The scenarios come from the folder beside the sample game whose name ends in
        // -as-shipped, not from the game folder.
        ASSERT_TRUE(Succeeded(scenario.Load(QDir(SAMPLE_GAME "-as-shipped/Scenarios").filePath(name))));
        EXPECT_TRUE(ValidateScenario(scenario, g_UnitTypes).Passed);
        EXPECT_EQ(scenario.Header.TileSet, style);
        EXPECT_FALSE(scenario.Sides[1].Objectives.isEmpty());
        for (const SScnHex& hex : scenario.Hexes) {
            // A peak may be spanned by its neighbour's tile, and a gate is a gap.
            const bool isBare = hex.OverlayTerrain == Terrain::None || hex.OverlayTerrain == Terrain::MountainTop ||
                                hex.OverlayTerrain == Terrain::VolcanoTop ||
                                (hex.OverlayTerrain == Terrain::GentleSlope && hex.BaseTerrain == Terrain::HiveBase);
            // Entries equal to NoTile are not counted. The message is the hex's index in the map.
            EXPECT_GE(hex.Tiles.size() - std::ranges::count(hex.Tiles, NoTile), isBare ? 1 : 2)
                << &hex - scenario.Hexes.data();
        }
    }
}
