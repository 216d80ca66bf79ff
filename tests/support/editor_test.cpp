/*
 * Builds a small game in the test's own folder and runs the main frame on it. The constructor
 * clears the stored settings and writes tables and pictures; Start() then loads whatever
 * g_GameFolder holds and waits for an active window. Tests can therefore change files between the
 * two. The input helpers need a started frame.
 */
#include "tests/support/editor_test.h"

#include "core/data_paths.h"
#include "core/string_table.h"
#include "shell/game_data.h"

#include <QDir>
#include <QImageReader>
#include <QSettings>
#include <QTest>

CEditorTest::CEditorTest() {
    QSettings("Tollbridge", "Cindervale").clear();
    WriteTables();
    WritePalettePictures();
}

void CEditorTest::WriteTables() const {
    WriteFile("Data/strings_editor.kxdat", "IDS_FORMAT_CAPTION_MAIN\t%s%s\n");
    for (const QString name : {"terrain", "movement", "weapons", "unittypes", "factions"})
        WriteFile("Data/" + name + ".kxdat", ReadBytes(SAMPLE_GAME "/Data/" + name + ".kxdat"));
    // Hexes 40 wide and two layers, where HexWidth has to agree with HexSide in the header.
    WriteFile("Graphics/tileset.kxdat", "Version\t1\nHexWidth\t40\nHexHeight\t40\nHexStepX\t40\nHexStepY\t30\n"
                                        "NumberOfLayers\t2\n\nName\tLow\n\nName\tHigh\n\n");
}

// Plain ones in place of the sample's, in proportion to the hexes.
void CEditorTest::WritePalettePictures() const {
    constexpr int SampleHexSide = 256;
    QDir().mkpath(PathOf("Graphics/Editor"));
    for (const QFileInfo& sample : QDir(SAMPLE_GAME "/Graphics/Editor").entryInfoList({"*.png"})) {
        // Only the size is read from the sample, without decoding it. A picture 256 wide becomes
        // 256 * 40 / 256 = 40 wide.
        QImage picture(QImageReader(sample.filePath()).size() * HexSide / SampleHexSide, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        picture.save(PathOf("Graphics/Editor/" + sample.fileName()));
    }
    for (const QFileInfo& flag : QDir(SAMPLE_GAME "/Graphics/Overlays/Flags").entryInfoList({"*.png"}))
        WriteFile("Graphics/Overlays/Flags/" + flag.fileName(), ReadBytes(flag.filePath()));
}

void CEditorTest::Start() {
    // The old frame goes first, before the options and tables it works with are replaced.
    m_Frame.reset();
    ResetViewOptions();
    g_StringTable.Load(ResolveDataPath(EDataFolder::Data, "strings_editor.kxdat"));
    if (!LoadGameData())
        throw std::runtime_error("The game could not be loaded");
    m_Frame = std::make_unique<CMainWindow>();
    m_Frame->show();
    m_Frame->activateWindow();
    // Shortcuts work only in the active window, so key presses sent earlier would be lost.
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_Frame.get()));
}

void CEditorTest::StartOnSampleGame() {
    // Must come before Start(), which finds its files through this folder.
    g_GameFolder = SAMPLE_GAME;
    Start();
}

void CEditorTest::Run(ECommand id) const {
    Action(id).trigger();
    // Tests read titles and marks straight after a command, with no event loop in between to bring
    // on the idle pass.
    m_Frame->OnIdle();
}

void CEditorTest::PressKeys(const char* keys) const {
    QTest::keySequence(m_Frame.get(), QKeySequence(keys));
    m_Frame->OnIdle();
}

void CEditorTest::Click(SHexCoord hex, Qt::KeyboardModifiers modifiers) const {
    // Aims at the middle of the hex, which has to be within the visible part of the map.
    QTest::mouseClick(View().viewport(), Qt::LeftButton, modifiers, View().HexToPixel(hex).center().toPoint());
    m_Frame->OnIdle();
}
