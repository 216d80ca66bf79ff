// CStringTable: localised texts by key.
#pragma once

#include "platform/text_format.h"

#include <QHash>

class CStringTable {
public:
    // Replaces the content by the first section of a table file. False if the file cannot be opened.
    bool Load(const QString& path);

    // The key's text, or an empty text.
    QString Lookup(const QString& key) const { return m_Texts.value(key); }

    // The key's text, or the key itself.
    QString Translate(const QString& key) const { return m_Texts.value(key, key); }

    // The key's text as a format, filled with the arguments.
    template <class... Arguments>
    QString Format(const QString& key, const Arguments&... arguments) const {
        return ::Format(Lookup(key), arguments...);
    }

private:
    QHash<QString, QString> m_Texts;
};

// The editor's own texts, loaded at start-up.
inline CStringTable g_StringTable;
