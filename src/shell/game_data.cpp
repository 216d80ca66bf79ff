/*
 * Loads the game's tables in the order of GameTables and then creates the edit layers, which
 * happens only if every table has loaded. Both steps stop at the first failure, so the user sees
 * one message and not a chain of them. ReportFatal shows it, and the false result passes up to the
 * caller.
 */
#include "shell/game_data.h"

#include "core/data_paths.h"
#include "dialogs/failure_message.h"
#include "gamedata/faction_table.h"
#include "gamedata/movement_table.h"
#include "gamedata/terrain_table.h"
#include "gamedata/tile_set.h"
#include "gamedata/unit_type_table.h"
#include "mapview/edit_layer_list.h"
#include "platform/text_format.h"

#include <QDir>

#include <iostream>

namespace {

// Load is a plain function pointer, so a lambda in the table must capture nothing. Folder has a
// default, and only a row whose file lies elsewhere names one.
struct SGameTable {
    const char* FileName;
    const char* FailureKey;
    CStatus (*Load)(const QString& path);
    EDataFolder Folder = EDataFolder::Data;
};

// Unit types name weapons, and so come after them.
constexpr SGameTable GameTables[] = {
    {"terrain.kxdat", "IDS_MB_FAILED_LOAD_TERRAIN", LoadTerrainTypes},
    {"movement.kxdat", "IDS_MB_FAILED_LOAD_MOVEMENT", LoadMovementTypes},
    {CWeaponTable::FileName, "IDS_MB_FAILED_LOAD_WEAPONS", [](const QString& path) { return g_Weapons.Load(path); }},
    {CUnitTypeTable::FileName, "IDS_MB_FAILED_LOAD_EQP", [](const QString& path) { return g_UnitTypes.Load(path); }},
    {CTileSet::FileName, "IDS_MB_FAILED_LOAD_TILESET", [](const QString&) { return g_TileSet.Load(); },
     EDataFolder::Graphics},
    {"factions.kxdat", "IDS_MB_FAILED_LOAD_GLOBALS", [](const QString& path) { return g_Factions.Load(path); }},
};

// Standard error comes first, because nobody may be there to close the box.
void ReportFatal(const char* key, const QString& path, const QString& reason) {
    // std::endl flushes the stream, so the text is out before the message box starts to wait.
    std::cerr << "error: " << qPrintable(path) << ": " << qPrintable(reason) << std::endl;
    ShowFileFailure(nullptr, key, path, reason);
}

QString GameFolderPath() {
    // The game folder may be just ".", which would tell the reader of a message nothing.
    return QDir(g_GameFolder).absolutePath();
}

bool LoadTable(const SGameTable& table) {
    const QString path = ResolveDataPath(table.Folder, table.FileName);
    const CStatus status = table.Load(path);
    if (status)
        return true;
    // The loader has already run and its status has decided; the empty path only selects the
    // wording. It means that the file was not found, so the message names the bare file and the
    // game folder.
    if (path.isEmpty())
        ReportFatal(table.FailureKey, table.FileName, Format("The game in '%s' has no such file.", GameFolderPath()));
    else
        ReportFatal(table.FailureKey, path, status.Reason());
    return false;
}

bool CreateLayers() {
    const CStatus status = g_EditLayers.CreateLayers();
    if (!status)
        ReportFatal("IDS_MB_FAILED_LOAD_PALETTE", GameFolderPath(), status.Reason());
    return static_cast<bool>(status);
}

} // namespace

bool LoadGameData() {
    return std::ranges::all_of(GameTables, LoadTable) && CreateLayers();
}
