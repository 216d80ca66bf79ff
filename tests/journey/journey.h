// Journey: the fixture of the tests that work the real program from its start to its exit.
#pragma once

#include "scenario/scenario.h"
#include "tests/journey/editor_driver.h"
#include "tests/support/game_test.h"

class Journey : public CGameTest {
protected:
    // Starts the editor on a saved 6 x 4 map of grass, at 50 %, and gives the map's path.
    QString StartOnGrass();

    // Gives what is in the file afterwards.
    CScenario SaveAndExit(const QString& map);

    static CScenario Loaded(const QString& map);

    CEditorDriver m_Editor;
};
