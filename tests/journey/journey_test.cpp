/*
 * Follows a map from the New Map dialog through painting, saving and a second start, and checks
 * the terrain in the file after each run. A last test starts the editor on a folder without a
 * game.
 */
#include "tests/journey/journey.h"

namespace {

// In the terrain palette.
constexpr QPoint AshItem(205, 70);
constexpr QPoint GrassItem(345, 70);

// A row of terrain codes for each row of the map.
QStringList TerrainOf(const CScenario& scenario) {
    // One empty text for each row, to which the loop appends its hexes; terrain None becomes "-".
    QStringList rows(scenario.Height);
    for (int64_t i = 0; i < scenario.HexCount(); ++i) {
        const int32_t terrain = scenario.Hexes[i].Terrain;
        rows[scenario.CoordOf(i).Y] += terrain == Terrain::None ? "-" : QString::number(terrain);
    }
    return rows;
}

TEST_F(Journey, FromPaintToSavedFileAndBack) {
    const QString map = m_Editor.HomePath("Documents/ford.kxscn");
    m_Editor.Start();
    m_Editor.WaitForFrame("Untitled");
    m_Editor.Press("ctrl+n");
    m_Editor.FillIn("New Map", {"6", "4"});
    m_Editor.WaitForFrame("Untitled *");

    m_Editor.ChooseZoom(2);
    m_Editor.ClickSideBar(GrassItem);
    m_Editor.ShiftClickHex({0, 0});
    m_Editor.ClickSideBar(AshItem);
    m_Editor.ClickHex({4, 1});
    m_Editor.DragOverHexes({{1, 2}, {2, 2}});
    m_Editor.Press("ctrl+s");
    m_Editor.FillIn("Save As", {"ford"});
    m_Editor.WaitForFrame(map);
    m_Editor.Menu('f', 'x');
    ASSERT_EQ(m_Editor.WaitForExit(), 0);
    // The shift click filled the map with 2. The click at {4, 1} gives the 1 in "222212", and the
    // drag over {1, 2} and {2, 2} those in "211222".
    EXPECT_EQ(TerrainOf(Loaded(map)), (QStringList{"222222", "222212", "211222", "222222"}));

    // The map and the zoom are back. A name without its suffix still gets the question about overwriting.
    m_Editor.Start();
    m_Editor.WaitForFrame(map);
    m_Editor.ClickHex({5, 3}, CEditorDriver::EButton::Right);
    m_Editor.WaitForFrame(map + " *");
    m_Editor.Menu('f', 'a');
    m_Editor.WaitForWindow("Save As");
    // Windows are told apart by number, so the question is recognised whatever its title. The
    // empty text is left out below, as it means that no window is active for the moment.
    const QString picker = m_Editor.ActiveWindow();
    m_Editor.FillIn("Save As", {"ford"});
    m_Editor.WaitUntil("the question", [&] { return !QStringList{picker, ""}.contains(m_Editor.ActiveWindow()); });
    m_Editor.Press("alt+y");
    m_Editor.WaitForFrame(map);
    m_Editor.Menu('f', 'x');
    ASSERT_EQ(m_Editor.WaitForExit(), 0);
    // The right click at {5, 3} cleared the last hex of the last row.
    EXPECT_EQ(TerrainOf(Loaded(map)).value(3), "22222-");
}

TEST_F(Journey, AFolderWithoutAGameEndsInAMessage) {
    m_Editor.Start(PathOf(""));
    m_Editor.Answer("Return");
    // Must come before StandardError, which is filled only when the exit has been waited for.
    EXPECT_EQ(m_Editor.WaitForExit(), 1);
    EXPECT_TRUE(m_Editor.StandardError().contains("terrain.kxdat"));
}

} // namespace
