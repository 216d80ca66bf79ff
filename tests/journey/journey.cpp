/*
 * Prepares a map for the journeys and reads back what the editor saved. Maps are written and
 * loaded in the test's own process, which needs the game data for itself, apart from the editor's.
 */
#include "tests/journey/journey.h"

#include "core/data_paths.h"
#include "shell/game_data.h"

namespace {

void LoadSampleGame() {
    g_GameFolder = SAMPLE_GAME;
    EXPECT_TRUE(LoadGameData());
}

} // namespace

QString Journey::StartOnGrass() {
    LoadSampleGame();
    CScenario scenario;
    scenario.New(6, 4);
    for (SScnHex& hex : scenario.Hexes)
        hex.Terrain = hex.BaseTerrain = Terrain::Grass;
    const QString map = m_Editor.HomePath("grass.kxscn");
    EXPECT_TRUE(Succeeded(scenario.Save(map)));

    m_Editor.Start();
    m_Editor.WaitForFrame("Untitled");
    m_Editor.Press("ctrl+o");
    m_Editor.FillIn("Open", {map});
    m_Editor.WaitForFrame(map);
    m_Editor.ChooseZoom(2);
    return map;
}

CScenario Journey::SaveAndExit(const QString& map) {
    // The star marks a changed map. Waiting for it keeps the save from overtaking the edits, and
    // the wait below keeps the exit from overtaking the save.
    m_Editor.WaitForFrame(map + " *");
    m_Editor.Press("ctrl+s");
    m_Editor.WaitForFrame(map);
    m_Editor.Menu('f', 'x');
    EXPECT_EQ(m_Editor.WaitForExit(), 0);
    return Loaded(map);
}

CScenario Journey::Loaded(const QString& map) {
    LoadSampleGame();
    CScenario scenario;
    EXPECT_TRUE(Succeeded(scenario.Load(map)));
    return scenario;
}
