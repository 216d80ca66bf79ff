/*
 * Puts a QFile behind the CStream interface, with exceptions for failed opens, reads and writes
 * but a return value for a failed seek. Open comes first and closes what was open before, so one
 * object can serve several files in turn. Reading, writing and seeking share the position that the
 * QFile keeps.
 */
#include "file/file.h"

#include "file/exception.h"
#include "platform/text_format.h"

namespace {

QIODevice::OpenMode OpenModeFor(EFileMode mode) {
    switch (mode) {
    case EFileMode::Read:
        return QIODevice::ReadOnly;
    case EFileMode::Create:
        return QIODevice::WriteOnly | QIODevice::Truncate;
    case EFileMode::Append:
        return QIODevice::ReadWrite | QIODevice::Append;
    case EFileMode::Update:
    case EFileMode::UpdateExisting:
        break;
    }
    return QIODevice::ReadWrite | QIODevice::ExistingOnly;
}

} // namespace

void CFile::Open(const QByteArray& utf8Path, EFileMode mode) {
    Close();
    const QString path = QString::fromUtf8(utf8Path);
    if (!utf8Path.isValidUtf8())
        throw CException(__FILE__, "CFile::Open", __LINE__, Format("File path conversion failed '%s'.", path));

    // Unbuffered, so that a failed write is reported by Write and not lost in Close.
    m_File.setFileName(path);
    if (!m_File.open(OpenModeFor(mode) | QIODevice::Unbuffered))
        throw CException(__FILE__, "CFile::Open", __LINE__,
                         Format("Could not open file '%s': %s", path, m_File.errorString()));
    // Taken once, so later writes do not change it; Seek asks the file for its present length
    // instead.
    m_Size = m_File.size();
}

int64_t CFile::Read(void* buffer, int64_t count) {
    if (count < 1)
        return 0;
    const int64_t received = m_File.read(static_cast<char*>(buffer), count);
    // A short read throws too: with 4 bytes left, a request for 10 fails, though those 4 are
    // already in the buffer.
    if (received != count)
        throw CException(__FILE__, "CFile::Read", __LINE__,
                         Format("File read error: %s", received < 0 ? m_File.errorString() : "The file ends early"));
    return count;
}

int64_t CFile::Write(const void* buffer, int64_t count) {
    if (count < 1)
        return 0;
    if (m_File.write(static_cast<const char*>(buffer), count) != count)
        throw CException(__FILE__, "CFile::Write", __LINE__, Format("File write error: %s", m_File.errorString()));
    return count;
}

int CFile::Seek(int64_t offset, ESeekOrigin origin) {
    // With a length of 100, an offset of -10 from the end gives 90; -101 gives -1, which is
    // refused.
    const int64_t target = SeekTarget(offset, origin, m_File.pos(), m_File.size());
    return target >= 0 && m_File.seek(target) ? 0 : -1;
}
