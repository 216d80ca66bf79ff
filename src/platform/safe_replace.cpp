#include "platform/safe_replace.h"

#include "platform/text_format.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <list>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

fs::path NativePath(const QString& path) {
    return QFileInfo(path).filesystemFilePath();
}

bool SyncToDisk(const QFile& file) {
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return fsync(file.handle()) == 0;
#endif
}

// A rename is only sure to survive a power cut once the folder that holds it is on the disk. Windows has no way to
// sync a folder, and some file systems none either (EINVAL): there the renames stand as they are.
CStatus SyncFolder(const QString& folder) {
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return CStatus::Success();
#else
    const int handle = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = handle != -1 && (fsync(handle) == 0 || errno == EINVAL);
    const QString reason = qt_error_string();
    if (handle != -1)
        close(handle);
    return synced ? CStatus::Success() : CStatus::Failure(Format("Could not write folder '%s': %s", folder, reason));
#endif
}

// A disk that fills up first takes part of a write without an error; writing on gives the reason.
bool Write(QFile& file, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const qint64 count = file.write(bytes.data(), bytes.size());
        if (count <= 0)
            return false;
        bytes = bytes.sliced(count);
    }
    return true;
}

bool WriteAll(QFile& file, const SFileContent::Producer& produce) {
    bool written = true;
    produce([&](QByteArrayView bytes) { written = written && Write(file, bytes); });
    return written;
}

QString FollowLinks(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    return info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
}

// A save that was cut short may have left its drafts behind.
QString UnusedNameBeside(const QString& path) {
    QString name;
    do
        name = Format("%s/.cindervale-%08x.tmp", QFileInfo(path).path(), QRandomGenerator::global()->generate());
    while (QFileInfo::exists(name));
    return name;
}

// One file on its way from its old to its new content.
class CReplacement {
public:
    explicit CReplacement(const QString& path)
        : m_Path(FollowLinks(path)), m_Draft(UnusedNameBeside(m_Path)), m_Backup(UnusedNameBeside(m_Path)),
          m_Existed(QFileInfo::exists(m_Path)) {}
    Q_DISABLE_COPY_MOVE(CReplacement)

    ~CReplacement() {
        QFile::remove(m_Draft);
        if (!m_BackupIsLastCopy)
            QFile::remove(m_Backup);
    }

    CStatus WriteDraft(const SFileContent::Producer& produce) const {
        const QFileInfo target(m_Path);
        if (m_Existed && !(target.isFile() && target.isWritable()))
            return Failure(target.isFile() ? "The file is read-only" : "It is not a regular file");

        QFile draft(m_Draft);
        if (!draft.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return Failure(draft.errorString());
        if (m_Existed)
            draft.setPermissions(target.permissions());
        if (!WriteAll(draft, produce))
            return Failure(draft.errorString());
        if (!SyncToDisk(draft))
            return Failure(qt_error_string());
        draft.close();
        if (draft.error() != QFile::NoError)
            return Failure(draft.errorString());
        return CStatus::Success();
    }

    // Makes Undo possible.
    CStatus KeepBackup() const {
        QFile old(m_Path);
        return !m_Existed || old.copy(m_Backup) ? CStatus::Success() : Failure(old.errorString());
    }

    CStatus PutInPlace() const { return MoveToTarget(m_Draft); }

    QString Folder() const { return QFileInfo(m_Path).absolutePath(); }

    void Undo() {
        if (!m_Existed)
            QFile::remove(m_Path);
        else
            m_BackupIsLastCopy = !MoveToTarget(m_Backup);
    }

private:
    CStatus MoveToTarget(const QString& source) const {
        std::error_code error;
        fs::rename(NativePath(source), NativePath(m_Path), error);
        return error ? Failure(QString::fromStdString(error.message())) : CStatus::Success();
    }

    CStatus Failure(const QString& reason) const {
        return CStatus::Failure(Format("Could not write file '%s': %s", m_Path, reason));
    }

    QString m_Path;
    QString m_Draft;
    QString m_Backup;
    bool m_Existed;
    bool m_BackupIsLastCopy = false;
};

CStatus PutAllInPlace(std::list<CReplacement>& replacements) {
    for (auto next = replacements.begin(); next != replacements.end(); ++next) {
        if (CStatus status = next->PutInPlace(); !status) {
            std::for_each(replacements.begin(), next, std::mem_fn(&CReplacement::Undo));
            return status;
        }
    }
    return CStatus::Success();
}

// Each folder once, and all of them even after one failed: the files are in place either way.
CStatus SyncFolders(const std::list<CReplacement>& replacements) {
    QStringList folders;
    for (const CReplacement& replacement : replacements)
        folders.append(replacement.Folder());
    folders.removeDuplicates();
    CStatus first = CStatus::Success();
    for (const QString& folder : folders)
        if (CStatus status = SyncFolder(folder); !status && first)
            first = std::move(status);
    return first;
}

} // namespace

CStatus ReplaceFiles(std::initializer_list<SFileContent> files) {
    std::list<CReplacement> replacements;
    for (const SFileContent& file : files) {
        const CReplacement& replacement = replacements.emplace_back(file.Path);
        CStatus status = replacement.WriteDraft(file.Produce);
        // Nothing after the last file is in place takes anything back, so that one needs no way back.
        if (status && replacements.size() < files.size())
            status = replacement.KeepBackup();
        if (!status)
            return status;
    }
    if (CStatus status = PutAllInPlace(replacements); !status)
        return status;
    return SyncFolders(replacements);
}
