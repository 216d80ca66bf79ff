#include "mapview/tilegen/tile_generator.h"
#include "tests/support/game_test.h"

#include <QFileInfo>
#include <QMap>

// The first random numbers are 41, 18467, 6334, 26500, 19169, 15724, 11478 and 29358.
namespace {

using Rows = std::vector<std::string>;
using enum Terrain::ECode;
using testing::ElementsAre;
using testing::IsEmpty;

// The base and the overlay behind each sign of a drawn map.
const QMap<char, std::pair<int32_t, int32_t>> Legend = {
    {'-', {None, None}},        {'.', {Wasteland, None}},       {'a', {Ash, None}},
    {'g', {Grass, None}},       {'h', {HiveBase, None}},        {'~', {DeepWater, None}},
    {'L', {LavaPool, None}},    {'C', {None, Cliff}},           {'S', {None, GentleSlope}},
    {'W', {HiveBase, Cliff}},   {'G', {HiveBase, GentleSlope}}, {'T', {None, Trench}},
    {'M', {None, MountainTop}}, {'V', {None, VolcanoTop}},      {'P', {None, Strongpoint}},
};

class TileGenerator : public CGameTest {
protected:
    TileGenerator() { m_Tiles.Layers.resize(9); }

    void AddTiles(int layer, const QStringList& names) {
        for (const QString& name : names)
            m_Tiles.Layers[layer].FilePaths.push_back("Tiles/" + name + ".png");
    }

    // "%1" becomes 01, 02 and so on.
    void AddBlock(int layer, const QString& pattern, int count) {
        for (int number = 1; number <= count; ++number)
            AddTiles(layer, {"tile_" + pattern.arg(number, 2, 10, QChar('0'))});
    }

    // Odd rows lie half a hex further east.
    void Draw(const Rows& rows, int32_t style = TileStyle::Standard) {
        m_Map.New(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
        m_Map.Header.TileSet = style;
        for (int64_t index = 0; index < m_Map.HexCount(); ++index) {
            SScnHex& hex = m_Map.Hexes[index];
            std::tie(hex.BaseTerrain, hex.OverlayTerrain) = Legend[rows[index / m_Map.Width][index % m_Map.Width]];
            hex.Features.resize(Feature::Count, NoDirection);
        }
    }

    SScnHex& At(int32_t x, int32_t y) { return m_Map.GetHex({x, y}); }
    SGenerationResult Generate(std::optional<int32_t> onlyLayer = {}) {
        return GenerateTiles(m_Map, m_Tiles, m_Random, onlyLayer);
    }

    // The names of a hex's tiles, from the lowest layer up.
    QString TilesAt(int32_t x, int32_t y) {
        QStringList names;
        for (int layer = 0; layer < At(x, y).Tiles.size(); ++layer)
            if (const int32_t tile = At(x, y).Tiles[layer]; tile != NoTile)
                names += QFileInfo(m_Tiles.Layers[layer].FilePaths.at(tile)).baseName().remove("tile_");
        return names.join(' ');
    }

    // One layer's tile numbers as a drawn map: 0 to 9, then a to z.
    Rows Layer(int layer) {
        Rows rows(m_Map.Height);
        for (int64_t index = 0; index < m_Map.HexCount(); ++index)
            rows[index / m_Map.Width] +=
                std::string("!-0123456789abcdefghijklmnopqrstuvwxyz").at(m_Map.Hexes[index].Tiles[layer] + 2);
        return rows;
    }

    void AddPeaks() {
        AddTiles(8, {"tile_mountain_19_peak_1hex", "tile_mountain_20_peak_2hex", "tile_mountain_21_peak_3hex",
                     "tile_mountain_22_peak_7hex", "tile_mountain_25_volcano_1hex", "tile_mountain_23_volcano_3hex",
                     "tile_mountain_24_volcano_7hex"});
        AddTiles(7, {"tile_ventilation_shaft_01", "tile_hall_01"});
    }

    CTileSet m_Tiles;
    CScenario m_Map;
    CRandom m_Random;
};

} // namespace

TEST_F(TileGenerator, GroundDrawsOnlyForEntriesThatItWrites) {
    AddTiles(0, {"other"});
    AddBlock(0, "desert_%1", 15);
    Draw({"....-."});
    At(1, 0).Tiles[0] = 15; // of the range
    At(2, 0).Tiles[0] = At(3, 0).Tiles[0] = 0;
    At(2, 0).HandPlacedMask = HandPlacedBit(0);
    At(3, 0).HandPlacedMask = HandPlacedBit(1);

    EXPECT_TRUE(Generate().Changed);
    EXPECT_THAT(Layer(0), ElementsAre("cf03-5"));
    EXPECT_FALSE(Generate().Changed);
}

TEST_F(TileGenerator, AllGroundIsDrawnBeforeAnyOverlay) {
    AddBlock(0, "desert_%1", 15);
    AddBlock(6, "rocks_%1", 4);
    Draw({".."});
    At(0, 0).OverlayTerrain = At(1, 0).OverlayTerrain = Rough;
    Generate();
    EXPECT_EQ(TilesAt(0, 0), "desert_12 rocks_03");
    EXPECT_EQ(TilesAt(1, 0), "desert_03 rocks_01");
}

TEST_F(TileGenerator, LinesOfLavaAreShaftsInAHive) {
    AddBlock(1, "shaft_%1", 2);
    Draw({"--L-", "LLLL", "-L--"}, TileStyle::Hive);
    Generate();
    EXPECT_THAT(Layer(1), ElementsAre("----", "-10-", "----"));
}

TEST_F(TileGenerator, EdgesAreNumberedByTheSidesThatDoNotBorder) {
    AddBlock(1, "ashwaste_merge_%1", 63);
    AddBlock(1, "jungle_merge_%1", 63);
    AddBlock(3, "coast_ashwaste_%1", 63);
    AddBlock(4, "hive_dock_%1", 63);
    const std::tuple<Rows, int32_t, const char*> cases[] = {
        {{"---", "-.a", "---"}, TileStyle::Standard, "ashwaste_merge_63"},
        {{"aaa", "a-a", "aaa"}, TileStyle::Standard, "ashwaste_merge_01"},
        {{"aa", "a."}, TileStyle::Standard, "ashwaste_merge_40"},
        {{"---", "g~a", "---"}, TileStyle::Standard, "jungle_merge_56 coast_ashwaste_63"},
        {{"--h", "-~-", "---"}, TileStyle::Standard, ""},
        {{"--h", "-~-", "---"}, TileStyle::Hive, "hive_dock_32"},
    };
    for (const auto& [rows, style, expected] : cases) {
        Draw(rows, style);
        Generate();
        EXPECT_EQ(TilesAt(1, 1), expected) << testing::PrintToString(rows);
    }
}

TEST_F(TileGenerator, OverlaysDependOnBaseAndStyle) {
    AddBlock(6, "crater_ashwaste_%1", 4);
    AddBlock(6, "crater_hive_%1", 2);
    AddBlock(6, "jungle_sparse_%1", 4);
    AddBlock(6, "trees_dead_sparse_%1", 3);
    AddBlock(6, "pillar_%1", 1);
    const std::tuple<const char*, int32_t, int32_t, const char*> cases[] = {
        {"a", Crater, TileStyle::Standard, "crater_ashwaste_02"},
        {"g", Crater, TileStyle::Standard, ""},
        {"g", Crater, TileStyle::Hive, "crater_hive_02"},
        {"g", SparseJungle, TileStyle::Hive, "jungle_sparse_02"},
        {"-", SparseJungle, TileStyle::Standard, "trees_dead_sparse_03"},
        {"~", Rock, TileStyle::Hive, "pillar_01"},
        {"a", OreMine, TileStyle::Standard, ""},
    };
    for (const auto& [base, overlay, style, expected] : cases) {
        Draw({base}, style);
        At(0, 0).OverlayTerrain = overlay;
        m_Random = CRandom();
        Generate();
        EXPECT_EQ(TilesAt(0, 0), expected) << overlay << " on " << base;
    }
}

TEST_F(TileGenerator, TheEasternmostStrongpointClosesItsRow) {
    AddBlock(7, "strongpoint_%1", 2);
    Draw({"PPP-P"});
    Generate();
    EXPECT_THAT(Layer(7), ElementsAre("001-1"));
}

TEST_F(TileGenerator, TrenchesJoinButNeitherTurnSharplyNorStandAlone) {
    AddBlock(7, "trench_%1", 9);
    Draw({"TT--T-TT", "-T----T-", "-T------"});
    Generate();
    EXPECT_THAT(Layer(7), ElementsAre("13------", "-6------", "-7------"));
}

TEST_F(TileGenerator, StraightWallsFollowAShuffleMadeAtEveryHex) {
    AddBlock(2, "hivewall_L1_%1a", 9);
    AddBlock(2, "hivewall_L2_%1a", 9);
    // The shuffles give 012, 120 and 102; a gate continues the wall.
    Draw({"WWWG-"});
    Generate();
    EXPECT_THAT(Layer(2), ElementsAre("baa--"));

    Draw({"hhh", "WWh", "hh."});
    Generate();
    EXPECT_EQ(TilesAt(0, 1), "hivewall_L2_03a");
    EXPECT_EQ(TilesAt(1, 1), "hivewall_L1_03a");
}

TEST_F(TileGenerator, CliffsAndSlopesTurnTheirHighSideUphill) {
    AddBlock(2, "mountain_%1", 23);
    AddBlock(2, "mountain_gentle_%1", 18);
    AddBlock(2, "hallway_%1", 18);
    AddBlock(2, "hallway_line_%1", 18);
    const std::tuple<Rows, SHexCoord, int32_t, const char*> cases[] = {
        {{"---", "CCC", "---"}, {1, 0}, TileStyle::Standard, "mountain_01"},
        {{"---", "SCS", "---"}, {1, 2}, TileStyle::Standard, "mountain_10"},
        {{"---", "CSC", "---"}, {1, 2}, TileStyle::Standard, "mountain_gentle_07"},
        {{"-CC", "-C-", "---"}, {0, 0}, TileStyle::Standard, "mountain_22"},
        {{"---", "CCC", "---"}, {2, 1}, TileStyle::Standard, ""},
        {{"-M-", "WWW", "---"}, {1, 0}, TileStyle::Hive, "hallway_01"},
        {{"---", "WWW", "-M-"}, {1, 0}, TileStyle::Hive, "hallway_line_01"},
    };
    for (const auto& [rows, higher, style, expected] : cases) {
        Draw(rows, style);
        ++m_Map.GetHex(higher).Elevation;
        Generate();
        EXPECT_EQ(TilesAt(1, 1), expected) << testing::PrintToString(rows);
    }

    At(1, 1).Tiles[2] = 1;
    Generate();
    EXPECT_EQ(TilesAt(1, 1), "mountain_02");
}

TEST_F(TileGenerator, CompositeTilesComeBeforeThoseOfSingleFeatures) {
    AddBlock(4, "river_major_%1", 17);
    AddBlock(4, "river_minor_%1", 17);
    AddTiles(4, {"majorlava_68", "major_68_coast_62", "not_major_6"});
    AddBlock(5, "bridge_river_%1", 3);
    AddBlock(5, "road_%1", 9);
    AddBlock(5, "hive_road_%1", 9);
    AddBlock(6, "road_minor_%1", 9);
    AddTiles(5, {"majorroad_68_minorroad_2", "minorroad_68__8"});
    using enum Feature::ECode;
    const struct {
        std::map<int, int32_t> Sides;
        const char* Expected;
        const char* Row = "--";
        int32_t Style = TileStyle::Standard;
    } cases[] = {
        {{{MajorRiver, 6}}, "river_major_05"},
        {{{MajorRiver, 68}, {MinorRiver, 138}}, "river_minor_16"},
        {{{MajorRiver, 70}}, ""},
        {{{MajorRiver, 68}}, "major_68_coast_62", "~a"},
        {{{MajorRiver, 68}}, "river_major_03", "~g"},
        {{{MajorLavaRiver, 68}}, "majorlava_68"},
        {{{MajorLavaRiver, 34}}, ""},
        {{{MajorRiver, 68}, {Highway, 136}}, "river_major_03 bridge_river_02"},
        {{{MajorRiver, 68}, {Road, 136}}, "river_major_03"},
        {{{Highway, 68}, {Road, 2}}, "majorroad_68_minorroad_2"},
        {{{Highway, 68}, {Road, 8}}, "road_02 road_minor_05"},
        {{{Road, 68}, {Trail, 8}}, "minorroad_68__8"},
        {{{Trail, 68}}, ""},
        {{{Highway, 66}}, "hive_road_09", "--", TileStyle::Hive},
    };
    for (const auto& each : cases) {
        Draw({each.Row}, each.Style);
        for (const auto& [type, sides] : each.Sides)
            At(0, 0).Features[type] = sides;
        Generate();
        EXPECT_EQ(TilesAt(0, 0), each.Expected) << testing::PrintToString(each.Sides);
    }
}

TEST_F(TileGenerator, TheLargestPeakThatFitsComesFirst) {
    AddPeaks();
    Draw({"-MM--M-MM-M", "MMM-MM-----", "-MM--------"});
    Generate();
    EXPECT_THAT(Layer(8), ElementsAre("-------1--0", "-3--2------", "-----------"));

    const Rows volcanoes = {"-VV--V-M", "VVV-VV--", "-VV-----"};
    Draw(volcanoes);
    Generate();
    EXPECT_THAT(Layer(8), ElementsAre("-------0", "-6--5---", "--------"));

    Draw(volcanoes, TileStyle::Hive);
    Generate();
    EXPECT_THAT(Layer(7), ElementsAre("-----0--", "-1--00--", "--------"));
}

TEST_F(TileGenerator, ARunForOneLayerWritesNoOther) {
    AddPeaks();
    AddBlock(0, "desert_%1", 15);
    AddBlock(7, "strongpoint_%1", 2);
    Draw({".PMM"});
    EXPECT_FALSE(Generate(-1).Changed);
    EXPECT_TRUE(Generate(7).Changed);
    EXPECT_EQ(TilesAt(0, 0) + TilesAt(1, 0) + TilesAt(2, 0) + TilesAt(3, 0), "strongpoint_02");
}

TEST_F(TileGenerator, RulesThatTheTileSetCannotSatisfyAreSkipped) {
    AddTiles(0, {"tile_desert_15", "tile_desert_01", "tile_ashwaste_01", "tile_sea_01"});
    AddTiles(1, {"tile_ashwaste_08"});
    AddBlock(1, "ashwaste_merge_%1", 3);
    Draw({"~~-.a"});
    const SGenerationResult result = Generate();
    EXPECT_FALSE(result.Changed);
    EXPECT_THAT(result.MissingNames, ElementsAre("tile_sea_04.png"));
}

TEST_F(TileGenerator, HexesWithTooFewLayersAndFeaturesGetWhatFits) {
    AddPeaks();
    AddBlock(1, "river_major_%1", 17);
    AddBlock(2, "mountain_gentle_%1", 18);
    Draw({"SSM", "S--"});
    for (SScnHex& hex : m_Map.Hexes) {
        hex.Tiles.resize(2);
        hex.Features = {NoDirection};
    }
    At(2, 1).Features = {East};
    EXPECT_THAT(Generate().MissingNames, IsEmpty());
    EXPECT_THAT(Layer(1), ElementsAre("---", "--2"));
}
