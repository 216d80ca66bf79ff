#include "gamedata/record_file.h"

#include "core/data_paths.h"
#include "core/log.h"
#include "platform/code_page.h"
#include "platform/safe_replace.h"

void SRecordRow::operator()(const char* heading, QString text) {
    // The format has no escapes, and these would start a new column or row.
    for (const char* separator : {"\r\n", "\r", "\n", "\t"})
        text.replace(separator, " ");
    Headings += heading;
    Fields += text;
}

CRecordFileWriter::CRecordFileWriter(const QString& title, const SRecordRow& anyRow)
    : m_Text(Format("# %s\r\n# %s\r\n", title, anyRow.Headings.join('\t'))) {}

void CRecordFileWriter::AddRecord(const SRecordRow& row, const QString& name) {
    ++m_RecordCount;
    m_Text += row.Fields.join('\t') + "\r\n";

    const QString& id = row.Fields.front();
    if (m_Refusal.isEmpty() && (id.startsWith('#') || CleanField(id).isEmpty()))
        m_Refusal = Format("Record %d (\"%s\") has the ID \"%s\". An ID must not be empty or begin with \"#\".",
                           m_RecordCount, name, id);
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
