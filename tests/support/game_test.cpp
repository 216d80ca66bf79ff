/*
 * Gives each test a clean game state and small helpers for files, status values and readable
 * failures. The game keeps its tables, scenario and options in globals that outlive a test, so the
 * constructor resets them and points the game folder to a folder of the test's own.
 */
#include "tests/support/game_test.h"

#include "core/data_paths.h"
#include "core/log.h"
#include "core/string_table.h"
#include "gamedata/faction_table.h"
#include "gamedata/terrain_table.h"
#include "gamedata/tile_set.h"
#include "gamedata/unit_type_table.h"
#include "mapview/view_options.h"
#include "platform/code_page.h"
#include "platform/random.h"
#include "scenario/scenario.h"

// GoogleTest finds this by argument type, so it must stay in the global namespace, where QString
// is.
void PrintTo(const QString& text, std::ostream* out) {
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

// Carries the reason of a failure into the test's output, which a plain bool would lose.
testing::AssertionResult Succeeded(const CStatus& status) {
    return status ? testing::AssertionSuccess() : testing::AssertionFailure() << status.Reason().toStdString();
}

// A file that cannot be opened reads as empty, so the result does not tell the two apart.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

CGameTest::CGameTest() {
    g_GameFolder = m_Folder.path();
    g_Language = "en";
    g_Random = CRandom();
    g_StringTable = {};
    g_TerrainTypes.clear();
    g_TerrainFeatures.clear();
    g_Factions.clear();
    g_UnitTypes.Clear();
    g_Weapons.Clear();
    g_TileSet = {};
    g_Scenario = {};
    ResetViewOptions();
    // The log of an earlier test would otherwise show up in LogText().
    QDir(GetLogFolder()).removeRecursively();
}

// Also run by CEditorTest::Start(), so that options do not pass from one run to the next by way of
// these globals.
void CGameTest::ResetViewOptions() {
    g_FogOfWar = EFogOfWar::None;
    g_ShowTransports = true;
    g_UnitFilter = {};
}

QString CGameTest::WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(PathOf(name));
    // Opening a file for writing does not create its folders, so they are made first.
    QDir().mkpath(QFileInfo(file).path());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << name.toStdString();
    // The full path, ready to be handed to a dialog. The file is closed, and its buffer written
    // out, as the function returns.
    return file.fileName();
}

QString CGameTest::LogText() {
    // The log is kept in the ANSI code page, not in UTF-8.
    return FromAnsi(ReadBytes(GetLogFolder() + "/log.txt"));
}
