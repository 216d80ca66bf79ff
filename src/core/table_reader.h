// CTableReader: reads a tab-separated table file row by row.
//
// A line that begins with '#' is a comment. Fields are trimmed and unquoted. A row without any text is blank: it has
// no fields and ends a section.
#pragma once

#include "platform/status.h"

#include <QFile>
#include <QStringList>

// What the reader makes of the text between two tabs.
QString CleanField(QStringView field);

class CTableReader {
public:
    explicit CTableReader(const QString& path);

    bool IsOpen() const { return m_File.isOpen(); }

    // False at the end of the file.
    bool ReadRow();

    // Reads on to the next row that is not blank; false if there is none.
    bool SkipBlankRows();

    // Calls `onRow` for each row of the next section. False if the file ends before a blank row closes the section.
    template <class OnRow>
    bool ReadSection(OnRow onRow) {
        for (SkipBlankRows(); GetFieldCount() > 0; ReadRow())
            onRow();
        return !m_AtEnd;
    }

    // Checks that the file is open and that its first row gives the version. The title names the file in a failure.
    CStatus ReadVersion(const QString& title, int32_t expected);
    CStatus CheckOpen(const QString& title) const;

    int GetFieldCount() const { return static_cast<int>(m_Fields.size()); }

    // A field that the row lacks is empty, and so reads as 0.
    QString GetField(int index) const { return m_Fields.value(index); }
    int32_t GetInt(int index) const;

private:
    // Empty at the end of the file; otherwise the line with its end.
    QByteArrayView NextLine();

    QFile m_File;
    QByteArray m_Text; // read at once, since tables are small and many rows are read
    qsizetype m_Next = 0;
    QStringList m_Fields;
    bool m_AtEnd = false;
};
