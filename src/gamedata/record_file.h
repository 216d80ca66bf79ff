// The files of the two tables that the editor also writes: one record to a row, and the ID in the first column.
//
// A table lists its columns once, in a function that calls `column(heading, field)` for each. CColumnReader and
// CRecordFileWriter both follow that list.
#pragma once

#include "core/table_reader.h"

class CColumnReader {
public:
    explicit CColumnReader(const CTableReader& row) : m_Row(row) {}

    void operator()(const char*, QString& text) { text = m_Row.GetField(m_Column++); }
    void operator()(const char*, int32_t& number) { number = m_Row.GetInt(m_Column++); }

private:
    const CTableReader& m_Row;
    int m_Column = 0;
};

// What a text written to a record file is when the file is read again.
QString ReadBackAs(const QString& text);

// One record as the texts of its row, with the headings of their columns.
struct SRecordRow {
    void operator()(const char* heading, const QString& text);
    void operator()(const char* heading, int32_t number) { (*this)(heading, QString::number(number)); }

    QStringList Headings;
    QStringList Fields;
};

class CRecordFileWriter {
public:
    // The headings are those of any row.
    CRecordFileWriter(const QString& title, const SRecordRow& anyRow);

    // The name tells the user which record is meant if it cannot be stored.
    void AddRecord(const SRecordRow& row, const QString& name);
    void AddEmptyComments(int count);

    // Keeps the file from being written, because of the record added last. The problem completes a sentence that
    // names the record.
    void Refuse(const QString& problem);

    // Replaces the file of that name in the Data folder. Refuses if a record would vanish on reading. Logs a failure.
    CStatus Save(const QString& fileName) const;

private:
    QString m_Text;
    int m_RecordCount = 0;
    QString m_RecordName;
    QString m_Refusal; // the first
};
