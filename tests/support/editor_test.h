// CEditorTest: the fixture of tests that work the whole frame in this process.
#pragma once

#include "shell/main_window.h"
#include "tests/support/game_test.h"
#include "tests/support/scripted_user.h"

// Each test starts with no stored settings, and with a game that is unlike the sample in its game folder: small hexes,
// two tile layers, and next to no texts.
class CEditorTest : public CGameTest {
protected:
    static constexpr int HexSide = 40;

    CEditorTest();

    // Ends the run before, if any, as the end of its process would; then loads the game and shows the frame.
    void Start();
    void StartOnSampleGame();

    CMapView& View() const { return m_Frame->View(); }
    QAction& Action(ECommand id) const { return m_Frame->Commands()[id]; }

    // Each of these is followed by an idle pass.
    void Run(ECommand id) const;
    void PressKeys(const char* keys) const;
    void Click(SHexCoord hex, Qt::KeyboardModifiers modifiers = {}) const;

    CScriptedUser m_User;
    std::unique_ptr<CMainWindow> m_Frame;

private:
    void WriteTables() const;
    void WritePalettePictures() const;
};
