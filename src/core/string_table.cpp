/*
 * Fills the table from the first section of a file, skipping rows that lack a key or a text.
 */
#include "core/string_table.h"

#include "core/log.h"
#include "core/table_reader.h"

bool CStringTable::Load(const QString& path) {
    m_Texts.clear();
    CTableReader reader(path);
    reader.ReadSection([&] {
        const QString key = reader.GetField(0);
        const QString text = reader.GetField(1);
        if (key.isEmpty() || text.isEmpty())
            return;
        if (m_Texts.contains(key))
            g_Log.Write("Duplicate string ID in the strings file: %S", key);
        // Of two rows with the same key, the later one wins.
        m_Texts.insert(key, text);
    });
    return reader.IsOpen();
}
