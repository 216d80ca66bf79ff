#include "core/data_paths.h"
#include "scenario/scenario.h"
#include "shell/game_data.h"
#include "tests/journey/editor_driver.h"
#include "tests/support/game_test.h"

namespace {

// In the terrain palette.
constexpr QPoint AshItem(205, 70);
constexpr QPoint GrassItem(345, 70);

class Journey : public CGameTest {
protected:
    // A row of terrain codes for each row of the map.
    static QStringList TerrainIn(const QString& path) {
        g_GameFolder = SAMPLE_GAME;
        CScenario scenario;
        EXPECT_TRUE(LoadGameData());
        EXPECT_TRUE(Succeeded(scenario.Load(path)));
        QStringList rows(scenario.Height);
        for (int32_t y = 0; y < scenario.Height; ++y)
            for (int32_t x = 0; x < scenario.Width; ++x)
                rows[y] += scenario.GetHex({x, y}).Terrain == Terrain::None
                               ? "-"
                               : QString::number(scenario.GetHex({x, y}).Terrain);
        return rows;
    }

    CEditorDriver m_Editor;
};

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
    EXPECT_EQ(TerrainIn(map), (QStringList{"222222", "222212", "211222", "222222"}));

    // The map and the zoom are back. A name without its suffix still gets the question about overwriting.
    m_Editor.Start();
    m_Editor.WaitForFrame(map);
    m_Editor.ClickHex({5, 3}, CEditorDriver::EButton::Right);
    m_Editor.WaitForFrame(map + " *");
    m_Editor.Menu('f', 'a');
    m_Editor.WaitForWindow("Save As");
    const QString picker = m_Editor.ActiveWindow();
    m_Editor.FillIn("Save As", {"ford"});
    m_Editor.WaitUntil("the question", [&] { return !QStringList{picker, ""}.contains(m_Editor.ActiveWindow()); });
    m_Editor.Press("alt+y");
    m_Editor.WaitForFrame(map);
    m_Editor.Menu('f', 'x');
    ASSERT_EQ(m_Editor.WaitForExit(), 0);
    EXPECT_EQ(TerrainIn(map).value(3), "22222-");
}

TEST_F(Journey, AFolderWithoutAGameEndsInAMessage) {
    m_Editor.Start(PathOf(""));
    m_Editor.Answer("Return");
    EXPECT_EQ(m_Editor.WaitForExit(), 1);
    EXPECT_TRUE(m_Editor.StandardError().contains("terrain.kxdat"));
}

} // namespace
