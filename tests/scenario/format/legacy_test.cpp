/*
 * Checks how loading converts the tiles of older versions, by name through an old and a new tile
 * list or by redrawing rocks and jungle. The fixture writes both lists. TilesAfterLoad then puts
 * tiles and terrains into the first hex of a sample file, loads it and returns that hex's tiles
 * without the empty layers at the end.
 */
#include "gamedata/tile_set.h"
#include "platform/random.h"
#include "tests/scenario/format/sample_file.h"

#include <QFile>

namespace {

using Tiles = std::vector<int32_t>;

class LegacyTiles : public CScenarioFileTest {
protected:
    LegacyTiles() {
        WriteFile("Graphics/tileset47.kxdat", "\nName\ndune\ngone\n\nreed\n\n\nName\nmoss\n\na\n\nb\n\nName\nc\nfern");
        // Blank lines part the layers, and the first block holds no tiles. So dune is tile 2 of
        // layer 1, after reed and moss.
        QByteArray tileSet = "Version\t1\ndune\t0\n\nName\nfern\n\nName\nreed\n# skipped\nmoss\ndune\n\n";
        const auto rock = [](const QByteArray& name) -> QByteArray {
            return "Tiles/Rocks_Rough/tile_rocks_" + name + ".png\n";
        };
        tileSet += rock("huge_02") + rock("huge_03") + rock("huge_ashwaste_02") + rock("huge_ashwaste_03");
        tileSet += "\npebble\n" + rock("01") + rock("ashwaste_01");
        WriteFile("Graphics/tileset.kxdat", tileSet);
    }

    // The tiles that a hex has after loading. It is stored with no others than those given.
    Tiles TilesAfterLoad(int version, Tiles stored, int32_t base = 2, int32_t overlay = -1) const {
        CSampleFile file(version);
        // The file has six tiles for a hex before version 48 and nine since. Any more would
        // overwrite the fields behind them.
        stored.resize(version < 48 ? 6 : 9, -1);
        file.Overwrite(CSampleFile::HexTiles, stored).Overwrite(CSampleFile::HexTerrain, {0, base, overlay});
        const auto loaded = Loaded(file.Bytes).Hexes.at(0).Tiles;
        Tiles tiles(loaded.begin(), loaded.end());
        while (!tiles.empty() && tiles.back() == -1)
            tiles.pop_back();
        return tiles;
    }
};

TEST_F(LegacyTiles, OldTilesAreFoundByName) {
    // Dune from old layer 0 is now tile 2 of layer 1, and fern from old layer 5 is tile 0 of layer
    // 0.
    EXPECT_EQ(TilesAfterLoad(47, {0, -1, -1, -1, -1, 1}), (Tiles{0, 2}));
    EXPECT_EQ(TilesAfterLoad(47, {0, 0, 0}), (Tiles{-1, 1})) << "the last old layer wins";
    EXPECT_EQ(TilesAfterLoad(47, {1, 1, -2, INT32_MAX}), Tiles{}) << "unknown names and positions";

    QFile::remove(PathOf("Graphics/tileset47.kxdat"));
    EXPECT_EQ(TilesAfterLoad(47, {0, 0, 0}), Tiles{});
}

TEST_F(LegacyTiles, RocksAndJungleAreRedrawn) {
    constexpr int32_t Rough = 16, Sparse = 17, Dense = 19;
    const struct {
        int Version;
        int32_t Base, Overlay;
        Tiles Stored;
        size_t Layer = 0; // of the new tile, if there is one
        int32_t First = 0, Choices = 0;
    } cases[] = {
        {49, 0, Rough, {-1, -1, 0}, 3, 1, 6},
        {49, 0, Rough, {-1, -1, 3}, 3, 1, 6},
        {49, 1, Rough, {-1, -1, 1}, 3, 2, 4},
        {48, 1, Rough, {-1, -1, 2}, 3, 2, 4},
        {49, 0, Rough, {-1, -1, 4}},
        {49, 2, Rough, {-1, -1, 0}},
        {49, 0, 15, {-1, -1, 0}},
        {50, 0, Rough, {0, -1, 0}},
        {56, 0, Sparse, {}, 7, 242, 3},
        {1, 1, Dense, {}, 7, 239, 3},
        {56, 2, Dense, {5}},
        {57, 0, Dense, {5}},
    };
    // Repeats the draws made while loading, so g_Random has to start out like a new CRandom. The
    // comparison at the end fails if a hex that is not redrawn uses up a number.
    CRandom draws;
    for (const auto& c : cases) {
        Tiles expected = c.Stored;
        if (c.Choices > 0) {
            expected.assign(c.Layer, -1);
            // In the first case this is 1 + draw % 6, a tile from 1 to 6 in layer 3, and the huge
            // rock in layer 2 is gone.
            expected.push_back(c.First + draws.Next() % c.Choices);
        }
        EXPECT_EQ(TilesAfterLoad(c.Version, c.Stored, c.Base, c.Overlay), expected) << "case " << &c - cases;
    }
    EXPECT_EQ(g_Random, draws);
}

TEST_F(LegacyTiles, LayersThatThisGameLacksAreLeftAlone) {
    // The new tiles would go to layers 1, 3 and 7, so with layer 0 alone none is placed and a
    // stored 5 stays.
    g_TileSet.Layers.resize(1);
    EXPECT_EQ(TilesAfterLoad(47, {0}), Tiles{});
    EXPECT_EQ(TilesAfterLoad(49, {5, -1, 0}, 0, Terrain::Rough), Tiles{5});
    EXPECT_EQ(TilesAfterLoad(56, {5}, 0, Terrain::DenseJungle), Tiles{5});
}

} // namespace
