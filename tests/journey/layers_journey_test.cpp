/*
 * Works through the layers in one session, switching with keys and choosing from the side bar,
 * then checks each result in the saved file. The steps share one map, and several use the same
 * hex, so a layer that disturbed another would show.
 */
#include "tests/journey/journey.h"

namespace {

// In palettes of pictures, and of texts.
constexpr QPoint ThirdPicture(320, 60);
constexpr QPoint SecondLargePicture(100, 380);
constexpr QPoint FourthRow(100, 72);

TEST_F(Journey, ThroughEveryKindOfLayer) {
    const QString map = StartOnGrass();
    m_Editor.Press("2");
    // The drag goes one hex east, and the river is expected on the starting hex as the direction
    // East.
    m_Editor.DragOverHexes({{1, 1}, {2, 1}});
    m_Editor.Press("3");
    m_Editor.ClickSideBar(ThirdPicture);
    m_Editor.ClickHex({0, 2});
    m_Editor.Press("g ctrl+2");
    m_Editor.ShiftClickHex({3, 1});
    m_Editor.FillIn("Add Map String", {"Reed Ford"});
    m_Editor.WaitForFrame(map + " *");
    m_Editor.Press("ctrl+3");
    m_Editor.ClickSideBar(SecondLargePicture);
    m_Editor.ClickHex({2, 2});
    m_Editor.Press("ctrl+4");
    m_Editor.ClickSideBar(SecondLargePicture);
    m_Editor.ClickHex({2, 2});
    m_Editor.Press("ctrl+5");
    m_Editor.ClickHex({4, 2});
    m_Editor.Press("ctrl+6");
    m_Editor.ClickSideBar(FourthRow);
    m_Editor.ClickHex({4, 2});
    m_Editor.Press("ctrl+7");
    m_Editor.ClickSideBar(FourthRow);
    m_Editor.ShiftClickHex({4, 2});

    const CScenario saved = SaveAndExit(map);
    // The map is 6 x 4. A wrong size stops the test before hexes are looked up.
    ASSERT_EQ(saved.HexCount(), 24);
    EXPECT_EQ(saved.GetHex({1, 1}).Features[Feature::MajorRiver], East);
    EXPECT_EQ(saved.GetHex({0, 2}).Tiles[0], 2);
    EXPECT_NE(saved.GetHex({1, 2}).Tiles[0], NoTile);
    EXPECT_EQ(saved.GetHexString({3, 1}), "Reed Ford");
    EXPECT_EQ(saved.GetHex({2, 2}).Flag, 0);
    EXPECT_EQ(saved.GetHex({2, 2}).SpecialMask, VictoryHexMark);
    EXPECT_TRUE(saved.GetHex({4, 2}).Units[0] && saved.GetHex({4, 2}).Units[0]->Type == "warden_levy");
    // Rows count from zero, so the fourth row is bit 3 here and elevation 3 below. The elevation
    // is read at {0, 0}, which was never clicked, to show that the shift click filled the map.
    EXPECT_EQ(saved.GetHex({4, 2}).ZoneMask, 1U << 3);
    EXPECT_EQ(saved.GetHex({0, 0}).Elevation, 3);
}

} // namespace
