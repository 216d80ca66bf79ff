/*
 * Builds a tab-separated text in memory, record by record, and replaces the file in one step at
 * the end. A record that cannot be stored does not stop the building: it leaves a refusal, which
 * makes Save fail before the file is touched.
 */
#include "gamedata/record_file.h"

#include "core/data_paths.h"
#include "core/log.h"
#include "platform/code_page.h"
#include "platform/safe_replace.h"

namespace {

// The format has no escapes, and these would start a new column or row.
QString WithoutSeparators(QString text) {
    // The pair goes first, so that a Windows line break becomes one space and not two.
    for (const char* separator : {"\r\n", "\r", "\n", "\t"})
        text.replace(separator, " ");
    return text;
}

} // namespace

QString ReadBackAs(const QString& text) {
    return CleanField(WithoutSeparators(text));
}

void SRecordRow::operator()(const char* heading, const QString& text) {
    Headings += heading;
    Fields += WithoutSeparators(text);
}

CRecordFileWriter::CRecordFileWriter(const QString& title, const SRecordRow& anyRow)
    : m_Text(Format("# %s\r\n# %s\r\n", title, anyRow.Headings.join('\t'))) {}

void CRecordFileWriter::AddRecord(const SRecordRow& row, const QString& name) {
    // Both are set before the check below, because Refuse names the record by them. Numbers start
    // at 1.
    ++m_RecordCount;
    m_RecordName = name;
    m_Text += row.Fields.join('\t') + "\r\n";

    // The row needs at least one column for front() to be valid. An ID that only becomes empty by
    // cleaning is refused as well.
    const QString& id = row.Fields.front();
    if (id.startsWith('#') || CleanField(id).isEmpty())
        Refuse(Format("has the ID \"%s\". An ID must not be empty or begin with \"#\".", id));
}

void CRecordFileWriter::Refuse(const QString& problem) {
    if (m_Refusal.isEmpty())
        m_Refusal = Format("Record %d (\"%s\") %s", m_RecordCount, m_RecordName, problem);
}

void CRecordFileWriter::AddEmptyComments(int count) {
    m_Text += QString("#\r\n").repeated(count);
}

CStatus CRecordFileWriter::Save(const QString& fileName) const {
    if (!m_Refusal.isEmpty())
        return g_Log.Fail(Format("Could not write file '%s': %s", fileName, m_Refusal));
    const QString path = ResolveDataPath(EDataFolder::Data, fileName);
    if (path.isEmpty())
        return g_Log.Fail(Format("Could not write file '%s': It is in none of the game's folders.", fileName));
    return g_Log.Report(ReplaceFile(path, ToAnsi(m_Text)));
}
