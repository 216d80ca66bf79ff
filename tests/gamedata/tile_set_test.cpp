/*
 * Writes a tile set description and its pictures into a test folder, loads them into the global
 * tile set and checks geometry, layers, overlays and error messages. The loader takes no path, so
 * the helpers put each file where it looks, and pictures have to exist before the load. Distinct
 * picture widths show which file ended up in which slot.
 */
#include "core/string_table.h"
#include "gamedata/tile_set.h"
#include "tests/support/game_test.h"

using testing::ElementsAre;

namespace {

class TileSet : public CGameTest {
protected:
    CStatus Load(const QByteArray& text) {
        WriteFile("Graphics/tileset.kxdat", text);
        return g_TileSet.Load();
    }

    void WritePicture(const QString& name, int width, int height) {
        QImage picture(width, height, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        // The empty file is written for the path that comes back; the picture then overwrites it.
        picture.save(WriteFile("Graphics/" + name, ""));
    }

    static std::vector<int32_t> Geometry() {
        const CTileSet& set = g_TileSet;
        return {set.HexWidth,    set.HexHeight,   set.HexStepX,  set.HexStepY,   set.TileWidth,   set.TileHeight,
                set.TileOffsetX, set.TileOffsetY, set.UnitWidth, set.UnitHeight, set.UnitOffsetX, set.UnitOffsetY};
    }
};

} // namespace

TEST_F(TileSet, TheFirstVersionUsesTheHexBoxForTiles) {
    const QByteArray header = "HexWidth\t99\nHexWidth\t1\nHexHeight\t2\nHexStepX\t3\nHexStepY\t4\nTileWidth\t5\n"
                              "TileHeight\t6\nTileOffsetX\t7\nTileOffsetY\t8\nUnitWidth\t9\nUnitHeight\t10\n"
                              "UnitOffsetX\t11\nUnitOffsetY\t-12\nhexwidth\t99\n\n";
    ASSERT_TRUE(Load(header));
    // The later HexWidth wins, and the lower-case hexwidth is ignored because keys are
    // case-sensitive.
    EXPECT_THAT(Geometry(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -12));
    ASSERT_TRUE(Load("Version\t1\n" + header));
    // Version 1 replaces the tile size 5 by 6 with the hex size 1 by 2 and clears the tile
    // offsets; the unit box is kept.
    EXPECT_THAT(Geometry(), ElementsAre(1, 2, 3, 4, 1, 2, 0, 0, 9, 10, 11, -12));
}

TEST_F(TileSet, ReadsLayersAndCentresTilesWithoutAnOffset) {
    g_StringTable.Load(WriteFile("s", "K\tGround\n"));
    WritePicture("tiles/ash.png", 100, 10);
    ASSERT_TRUE(Load("NumberOfLayers\t3\nHexWidth\t75\nHexHeight\t50\n\n\n"
                     "tiles/ash.png\t\t5\t\nName\tK\ntiles/ash.png\t\t0\t0\nabsent.png\n\n"
                     "Name\tTop\nTiles\\Ash.png\t9\t-3\t4\n\n"));
    ASSERT_EQ(GetTileSetLayerCount(), 3);
    const auto& layers = g_TileSet.Layers;
    EXPECT_EQ(layers[0].Name, "Ground");
    // An offset lacking one coordinate counts as none, so the tile is centred: (75 - 100) / 2 =
    // -12 and (50 - 10) / 2 = 20. The absent picture has size 0 and gets 75 / 2 and 50 / 2. An
    // explicit 0, 0 is kept.
    EXPECT_THAT(layers[0].Offsets, ElementsAre(QPoint(-12, 20), QPoint(0, 0), QPoint(37, 25)));
    EXPECT_EQ(layers[1].Name, "Top");
    EXPECT_THAT(layers[1].Offsets, ElementsAre(QPoint(-3, 4)));
    // The backslash and the capitals in the entry still lead to tiles/ash.png.
    EXPECT_EQ(layers[1].Images.at(0).Sheet().size(), QSize(100, 10));
    EXPECT_TRUE(layers[2].Images.empty());
    EXPECT_EQ(g_TileSet.FindTile("Tiles/Ash"), (STileRef{1, 0}));
    // Its entry has an offset in the first layer, yet without a picture it cannot be found.
    EXPECT_FALSE(g_TileSet.FindTile("absent"));
}

TEST_F(TileSet, AnEmptyFileStillGivesOverlaysAndPlates) {
    WritePicture("Overlays/fow.png", 2, 1);
    WritePicture("Overlays/selected.png", 4, 1);
    WritePicture("Overlays/StrPlates/06.png", 6, 1);
    ASSERT_TRUE(Load(""));
    EXPECT_EQ(GetTileSetLayerCount(), 9);
    EXPECT_EQ(g_TileSet.Overlay(EOverlay::FogOfWar).Sheet().width(), 2);
    EXPECT_EQ(g_TileSet.Overlay(EOverlay::Selected).Sheet().width(), 4);
    EXPECT_EQ(g_TileSet.StrengthPlates.at(6).Sheet().width(), 6);
}

TEST_F(TileSet, LogsTheFirstFault) {
    EXPECT_FALSE(g_TileSet.Load());
    // With no file to be found, the message names an empty path.
    QString log = "ERROR: Could not open tileset file: ''\r\n";
    // Faults are met in file order: the zero layer count is reported although a wrong version
    // follows. A header or layer without its closing blank line is an unexpected end.
    const std::pair<QByteArray, QString> cases[] = {
        {"Version\t3\n", "Wrong version of the tileset file. Supported version is 2 or less."},
        {"NumberOfLayers\t0\nVersion\t3\n\n", "NumberOfLayers must be >0."},
        {"NumberOfLayers\t2000000000\n\n", "NumberOfLayers must be 1000 or less."},
        {"Version\t2\n", "Unexpected end of tileset file."},
        {"NumberOfLayers\t1\n\na.png\n", "Unexpected end of tileset file."},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_FALSE(Load(text));
        // The log grows over the cases, so comparing all of it also proves that each failure adds
        // exactly one line.
        log += "ERROR: " + reason + "\r\n";
        EXPECT_EQ(LogText(), log);
    }
}
