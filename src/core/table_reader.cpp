/*
 * Walks through a file that was read whole into memory, one line at a time, and splits each line
 * into cleaned fields. ReadRow replaces the fields of the previous row, and the other readers are
 * loops or checks built on it.
 */
#include "core/table_reader.h"

#include "platform/code_page.h"
#include "platform/text_format.h"

#include <algorithm>

QString CleanField(QStringView field) {
    field = field.trimmed();
    while (field.endsWith(u'"'))
        field.chop(1);
    while (field.startsWith(u'"'))
        field = field.sliced(1);
    // The outer quotes are gone by now, so only doubled quotes inside the text are left to halve:
    // "a ""b"" c" in quotes becomes a "b" c.
    QString text = field.toString();
    if (field.contains(u'"'))
        text.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return text;
}

CTableReader::CTableReader(const QString& path) : m_File(path) {
    m_AtEnd = path.isEmpty() || !m_File.open(QIODevice::ReadOnly);
    if (!m_AtEnd)
        m_Text = m_File.readAll();
}

QByteArrayView CTableReader::NextLine() {
    if (m_Next >= m_Text.size())
        return {};
    const qsizetype end = m_Text.indexOf('\n', m_Next);
    const qsizetype next = end < 0 ? m_Text.size() : end + 1;
    const QByteArrayView line(m_Text.constData() + m_Next, next - m_Next);
    m_Next = next;
    return line;
}

bool CTableReader::ReadRow() {
    m_Fields.clear();
    QByteArrayView line;
    do {
        line = NextLine();
    } while (line.startsWith('#'));
    // A blank line still holds its line end, so an empty view can only mean the end of the file.
    // There the fields come out empty too, which stops ReadSection.
    m_AtEnd = line.isEmpty();

    const QString text = FromAnsi(line);
    for (const QStringView field : qTokenize(text, u'\t'))
        m_Fields += CleanField(field);
    if (std::ranges::all_of(m_Fields, &QString::isEmpty))
        m_Fields.clear();
    return !m_AtEnd;
}

bool CTableReader::SkipBlankRows() {
    while (ReadRow())
        if (GetFieldCount() > 0)
            return true;
    return false;
}

CStatus CTableReader::CheckOpen(const QString& title) const {
    return IsOpen() ? CStatus::Success()
                    : CStatus::Failure(Format("Could not open %s file: '%s'", title, m_File.fileName()));
}

CStatus CTableReader::ReadVersion(const QString& title, int32_t expected) {
    if (CStatus status = CheckOpen(title); !status)
        return status;
    // The version is the second field of the first row with text.
    SkipBlankRows();
    return GetInt(1) == expected ? CStatus::Success()
                                 : CStatus::Failure(Format("Unknown version of %s file: %d", title, GetInt(1)));
}

int32_t CTableReader::GetInt(int index) const {
    return ParseLeadingInt(GetField(index));
}
