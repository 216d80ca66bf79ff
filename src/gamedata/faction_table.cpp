/*
 * Rebuilds the faction list from a table file, one entry for each row in file order, with only the
 * first column translated.
 */
#include "gamedata/faction_table.h"

#include "core/log.h"
#include "core/string_table.h"
#include "core/table_reader.h"

CStatus CFactionTable::Load(const QString& path) {
    // Cleared before the version check, so a failed load keeps no old factions.
    clear();
    CTableReader reader(path);
    if (CStatus status = reader.ReadVersion("factions", 1); !status)
        return g_Log.Report(status);

    reader.ReadSection([&] {
        push_back(
            {g_StringTable.Translate(reader.GetField(0)), reader.GetField(1), reader.GetField(2), reader.GetField(3)});
    });
    return CStatus::Success();
}
