// CFile: a file as a stream. Opening, reading and writing throw CException when they fail.
#pragma once

#include "file/stream.h"

#include <QFile>

enum class EFileMode { Read = 0, Update = 1, Create = 2, Append = 3, UpdateExisting = 4 };

class CFile final : public CStream {
public:
    void Open(const QByteArray& utf8Path, EFileMode mode);

    // Both transfer exactly `count` bytes.
    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int Seek(int64_t offset, ESeekOrigin origin) override;
    void Close() override { m_File.close(); }

    // The size when the file was opened.
    int64_t Size() const { return m_Size; }

private:
    QFile m_File;
    int64_t m_Size = 0;
};
