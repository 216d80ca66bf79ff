/*
 * Works the edit layers with mouse clicks on a map of 10 by 10 hexes and checks what they write
 * into the scenario. A test chooses a layer and an item, clicks or drags, and then reads the
 * hexes; the click helpers' answers are taken as whether the map changed. Scenario, layers and
 * game tables are globals, so steps within a test build on each other, and a test that changes a
 * table or the map's size has to tell the layers or create them again.
 */
#include "core/data_paths.h"
#include "gamedata/faction_table.h"
#include "gamedata/terrain_table.h"
#include "gamedata/tile_set.h"
#include "mapview/layers/list_layer.h"
#include "tests/mapview/map_test.h"
#include "tests/support/scripted_user.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

namespace {

using namespace testing;

class Layers : public CMapTest {
protected:
    static int64_t Count(int32_t SScnHex::*field, int32_t value) {
        return std::ranges::count(g_Scenario.Hexes, value, field);
    }

    // Cuts the map into 30 hexes in the north and 60 in the south.
    static void DrawWall(int32_t SScnHex::*field, int32_t value) {
        // Row 3 is the wall itself, which leaves rows 0 to 2 above it and rows 4 to 9 below.
        for (int32_t x = 0; x < 10; ++x)
            Hex(x, 3).*field = value;
    }

    static QString ItemText(int item) {
        // The cast to a reference throws if the current layer is not a list layer, so choose one
        // first.
        return dynamic_cast<CListEditLayer&>(g_EditLayers.GetCurrentLayer()).GetItemText(item);
    }
};

TEST_F(Layers, ComeInPaintingOrderAndTheTileLayersHideTogether) {
    std::vector<int> kinds;
    kinds.reserve(g_EditLayers.GetCount());
    for (int i = 0; i < g_EditLayers.GetCount(); ++i)
        kinds.push_back(static_cast<int>(g_EditLayers.GetLayer(i).GetKind()));
    // These are the values of ELayerKind. The run of zeros is the tile layers, the first of them
    // at index 2.
    EXPECT_THAT(kinds, ElementsAre(1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 5, 6, 7, 8));

    const QImage empty = Painted();
    Hex(2, 2).Tiles[0] = 0;
    // One tile layer is hidden by itself beforehand. With the others still shown, the first toggle
    // hides them all, and the second shows them all, this one included.
    g_EditLayers.GetLayer(3).SetShown(false);
    g_EditLayers.ToggleTileLayers();
    EXPECT_EQ(Painted(), empty);
    g_EditLayers.ToggleTileLayers();
    EXPECT_NE(Painted(), empty);
    EXPECT_TRUE(g_EditLayers.GetLayer(3).IsShown());
}

TEST_F(Layers, OnlyALayerThatExistsBecomesCurrent) {
    Choose(ELayerKind::Flags, 3);
    const int flags = g_EditLayers.GetCurrentIndex();
    // The nearest indexes outside the list on either side; a refused one must leave the selected
    // item alone too.
    for (const int index : {-1, g_EditLayers.GetCount()}) {
        g_EditLayers.SetCurrentLayer(index);
        EXPECT_EQ(g_EditLayers.GetCurrentIndex(), flags);
        EXPECT_EQ(g_EditLayers.GetSelectedItem(), 3);
    }
    g_EditLayers.SetCurrentLayer(flags);
    EXPECT_EQ(g_EditLayers.GetSelectedItem(), 0) << "choosing it again starts from its first item";
}

TEST_F(Layers, AMissingPalettePictureIsNamed) {
    // More factions than there are flag pictures, so creating the layers fails at the first
    // picture that is missing.
    g_Factions.resize(40);
    EXPECT_THAT(g_EditLayers.CreateLayers().Reason().toStdString(), HasSubstr("Overlays/Flags/05.png"));
    EXPECT_EQ(LogText(), "Failed to load flags.png\r\n");
}

TEST_F(Layers, TerrainKeepsBaseAndOverlayApart) {
    // The base, the overlay, and the terrain that results: the overlay where there is one,
    // otherwise the base.
    const auto terrain = [] { return std::array{Hex(1, 1).BaseTerrain, Hex(1, 1).OverlayTerrain, Hex(1, 1).Terrain}; };
    Choose(ELayerKind::Terrain, Terrain::Hill);
    EXPECT_TRUE(Click({1, 1}));
    EXPECT_FALSE(Click({1, 1}));
    Choose(ELayerKind::Terrain, Terrain::Grass);
    EXPECT_TRUE(Drag({{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_THAT(terrain(), ElementsAre(Terrain::Grass, Terrain::Hill, Terrain::Hill));
    // Swamp is chosen but the hill is what goes: the right button clears the overlay whatever the
    // selected item is, and the base shows again.
    Choose(ELayerKind::Terrain, Terrain::Swamp);
    EXPECT_TRUE(Drag({{0, 1}, {1, 1}}, Qt::RightButton));
    EXPECT_THAT(terrain(), ElementsAre(Terrain::Grass, Terrain::None, Terrain::Grass));
    EXPECT_FALSE(Click({10, 1})) << "beside the map";
    QTest::mouseDClick(m_View->viewport(), Qt::LeftButton, {}, CentreOf({5, 5}));
    EXPECT_FALSE(m_View->Modified) << "the second press of a double click";
}

TEST_F(Layers, FillsFollowTheirOwnField) {
    DrawWall(&SScnHex::BaseTerrain, Terrain::Ash);
    Choose(ELayerKind::Terrain, Terrain::DeepWater);
    EXPECT_TRUE(ShiftClick({0, 0}));
    EXPECT_FALSE(ShiftClick({0, 0}));
    EXPECT_EQ(Count(&SScnHex::Terrain, Terrain::DeepWater), 30);
    Choose(ELayerKind::Terrain, Terrain::Hill);
    ShiftClick({0, 0});
    // The hill is an overlay, and no hex has one yet, so the ash in the base terrain does not stop
    // this fill.
    EXPECT_EQ(Count(&SScnHex::Terrain, Terrain::Hill), 100);

    g_Scenario.Strings = {"Sea"};
    Choose(ELayerKind::Strings);
    Click({4, 3});
    EXPECT_EQ(Count(&SScnHex::StringIndex, 0), 1) << "ash is labelled hex by hex";
    Click({4, 1});
    RightClick({4, 1});
    // The click labels the 30 water hexes north of the wall, which makes 31 with the ash hex, and
    // the right click takes the label from one of them. The hills on top do not matter.
    EXPECT_EQ(Count(&SScnHex::StringIndex, 0), 30);

    DrawWall(&SScnHex::Elevation, 5);
    Choose(ELayerKind::Elevation, 20);
    ShiftClick({9, 9});
    Click({0, 0});
    EXPECT_FALSE(RightClick({0, 0}));
    // The 60 hexes south of the wall and the single one at 0,0, which the right click leaves as it
    // is.
    EXPECT_EQ(Count(&SScnHex::Elevation, 20), 61);
}

TEST_F(Layers, FeaturesJoinNeighboursOnBothSides) {
    const auto road = [](int32_t x, int32_t y) { return Hex(x, y).Features[Feature::Road]; };
    Choose(ELayerKind::TerrainFeatures, Feature::Road);
    EXPECT_FALSE(Click({0, 0})) << "nothing to join yet";
    EXPECT_TRUE(Drag({{2, 1}, {3, 1}, {4, 0}, {5, 0}}));
    // Each hex holds a mask of the directions its road leaves by, so a joint sets one bit on
    // either side. Hex 3,1 joins 2,1 to the west and, as odd rows lie half a hex further right,
    // 4,0 to the north-east. The drag starts away from 0,0, so that hex stays empty.
    EXPECT_THAT((std::array{road(0, 0), road(2, 1), road(3, 1), road(4, 0), road(5, 0)}),
                ElementsAre(0, East, West | NorthEast, SouthWest | East, West));

    Hex(4, 0).Features[Feature::MinorRiver] = East;
    RightClick({4, 0});
    // Erasing a hex also clears the bits that pointed to it: 3,1 keeps only its western joint and
    // 5,0 has none left. Other features of the hex stay.
    EXPECT_THAT((std::array{road(3, 1), road(4, 0), road(5, 0)}), ElementsAre(West, 0, 0));
    EXPECT_EQ(Hex(4, 0).Features[Feature::MinorRiver], East);

    g_EditLayers.NotifyAll(ELayerNotice::MapResized);
    EXPECT_FALSE(Click({6, 0})) << "the last hex was on the old map";

    g_TerrainFeatures.clear();
    g_Scenario.New(10, 10);
    EXPECT_FALSE(Click({7, 0}) || RightClick({7, 0})) << "a game without features";
}

TEST_F(Layers, TilesAreMarkedAsPlacedByHand) {
    // Written straight into the hex, as a generated tile would be, so no bit marks it.
    Hex(1, 1).Tiles[0] = 2;
    Choose(ELayerKind::Tile, 2);
    Drag({{1, 1}, {2, 1}});
    EXPECT_EQ(Hex(1, 1).HandPlacedMask, 0U) << "the generator's tile was the same";
    EXPECT_EQ(Hex(2, 1).HandPlacedMask, 1U);
    EXPECT_TRUE(RightClick({2, 1}));
    EXPECT_TRUE(Hex(2, 1) == MakeFreshHex());

    g_TileSet.Layers.resize(40, STileSetLayer(g_TileSet.Layers[0]));
    // The layers follow the tile set, so they are created again once it has grown.
    ASSERT_TRUE(Succeeded(g_EditLayers.CreateLayers()));
    g_Scenario.New(10, 10);
    // Tile layer 32, the first without a bit in the mask. Its tile is still placed, but nothing is
    // marked; choosing a layer by index selects item 0, hence tile 0.
    g_EditLayers.SetCurrentLayer(2 + 32);
    Click({1, 1});
    EXPECT_EQ(Hex(1, 1).Tiles[32], 0);
    EXPECT_EQ(Hex(1, 1).HandPlacedMask, 0U);
}

TEST_F(Layers, FlagsAndMarks) {
    Choose(ELayerKind::Flags, 0);
    Click({0, 0});
    // Far past the last item; the drag must still place a flag that exists.
    Choose(ELayerKind::Flags, 99);
    Drag({{1, 0}, {2, 0}});
    RightClick({2, 0});
    EXPECT_THAT((std::array{Hex(0, 0).Flag, Hex(1, 0).Flag, Hex(2, 0).Flag}), ElementsAre(NeutralFlag, 3, NoFlag));

    for (const int mark : {1, 3}) {
        Choose(ELayerKind::SpecialHexes, mark);
        Click({0, 0});
    }
    EXPECT_TRUE(RightClick({0, 0}));
    EXPECT_FALSE(RightClick({0, 0}) || ShiftClick({0, 0}));
    // Each mark has its own bit, so the right click removes only the one chosen last and the
    // victory mark from the first round stays.
    EXPECT_EQ(Hex(0, 0).SpecialMask, VictoryHexMark);
}

TEST_F(Layers, AStringCanBeAddedOnTheSpot) {
    CScriptedUser user;
    Choose(ELayerKind::Strings);
    // The dialog is left without a name, so no string is added and the hex does not change.
    user.WillUseDialog([](QDialog&) {});
    EXPECT_FALSE(ShiftClick({1, 1}));
    user.WillEnter({"Mill"});
    EXPECT_TRUE(ShiftClick({1, 1}));
    EXPECT_THAT(g_Scenario.Strings, ElementsAre("Mill"));
    EXPECT_EQ(g_Scenario.GetHexString({1, 1}), "Mill");
}

TEST_F(Layers, ZonesCountTheirHexesAndCanBeRenamed) {
    Hex(0, 0).ZoneMask = 1U << 5 | 1U << 31;
    Choose(ELayerKind::Zones, 5);
    Drag({{0, 0}, {1, 0}, {2, 0}, {9, 9}});
    RightClick({0, 0});
    // Item 5 stands for bit 5 and is shown as zone 6. The drag puts four hexes in it and the right
    // click takes 0,0 out again, which leaves bit 31 of that hex alone.
    EXPECT_EQ(ItemText(5), "Zone 6 (Hexes: 3)");
    EXPECT_EQ(ItemText(31), "Zone 32 (Hexes: 1)");
    // Cuts off the first column and the last row. Zone 32 loses its only hex, 0,0, and its count
    // is no longer shown; zone 6 loses 9,9 and keeps two.
    g_Scenario.Resize({.West = -1, .South = -1});
    g_EditLayers.NotifyAll(ELayerNotice::MapResized);
    EXPECT_EQ(ItemText(31), "Zone 32");

    const auto rename = [this](const QString& name) {
        CScriptedUser user;
        user.WillEnter({name});
        // Must be queued before the menu opens, since the keys are needed while it waits for a
        // choice. Down and Return take its first item.
        QTimer::singleShot(0, [] {
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return})
                QTest::keyClick(QApplication::activePopupWidget(), key);
        });
        // Cleared first, so that the answer tells of this renaming alone.
        m_View->Modified = false;
        g_EditLayers.GetCurrentLayer().OnItemContextMenu(m_SideBar.get(), {});
        return m_View->Modified;
    };
    EXPECT_TRUE(rename("Bridgehead"));
    EXPECT_EQ(ItemText(5), "Bridgehead (Hexes: 2)");
    // The list of names grows only as far as the renamed zone, index 5.
    EXPECT_EQ(g_Scenario.ZoneNames.size(), 6U);
    EXPECT_FALSE(rename("Bridgehead")) << "the same name again";
}

} // namespace
