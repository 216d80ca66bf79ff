#include "platform/safe_replace.h"

#include "platform/text_format.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <filesystem>
#include <list>
#include <memory>
#include <string_view>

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

// A draft, a backup and the claim that guards them are named after their file and a tag of their save, so that a save
// can tell the leftovers of its own file from those of other files, and of saves still under way.
constexpr const char* DraftSuffix = "tmp";
constexpr const char* BackupSuffix = "old";
constexpr const char* ClaimSuffix = "lock";
// To take over a stale claim, QLockFile locks this name first, and a kill may leave that lock alone.
constexpr const char* TakeOverSuffix = "lock.rmlock";

// Each of these names must fit in the 255 bytes of a file name.
constexpr qsizetype LongestStem =
    255 - qsizetype(std::string_view("..cindervale-01234567.").size() + std::string_view(TakeOverSuffix).size());

// A name too long to bear the affixes gives way to a stand-in made from its hash. No name that begins with '#' is used
// plainly, so that a stand-in never reads as the name of another file.
QString StemOf(const QString& fileName) {
    const QByteArray name = fileName.toUtf8();
    if (!fileName.startsWith('#') && name.size() <= LongestStem)
        return fileName;
    return '#' + QString::fromLatin1(QCryptographicHash::hash(name, QCryptographicHash::Sha1).first(8).toHex());
}

QString NameBeside(const QString& path, const QString& tag, const char* suffix) {
    const QFileInfo info(path);
    return Format("%s/.%s.cindervale-%s.%s", info.path(), StemOf(info.fileName()), tag, suffix);
}

// The tags of what saves of this file left beside it. Drafts of earlier versions, named after no file, are not among
// them.
QSet<QString> TagsBeside(const QString& path) {
    const QFileInfo info(path);
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(Format(
        "\\.%s\\.cindervale-([0-9a-f]{8})\\.(?:%s|%s|%s|%s)", QRegularExpression::escape(StemOf(info.fileName())),
        DraftSuffix, BackupSuffix, ClaimSuffix, QRegularExpression::escape(TakeOverSuffix))));
    QSet<QString> tags;
    for (QDirIterator entries(info.path(), QDir::Files | QDir::Hidden); entries.hasNext();) {
        entries.next();
        if (const QRegularExpressionMatch match = pattern.match(entries.fileName()); match.hasMatch())
            tags.insert(match.captured(1));
    }
    return tags;
}

// Held while a save is under way. A claim of a live writer on this host is known by its process, so it may be old; one
// of another host is taken over after a day. A writer fills its claim at once, so one still empty after a minute was
// left half written by a kill.
std::unique_ptr<QLockFile> Claim(const QString& path) {
    using namespace std::chrono_literals;
    auto claim = std::make_unique<QLockFile>(path);
    claim->setStaleLockTime(QFileInfo(path).size() == 0 ? 1min : 24h);
    claim->tryLock(0);
    return claim;
}

// A tag whose claim can be taken has no writer any more. What cannot be listed or removed waits for a later save.
void RemoveLeftovers(const QString& path, const QString& ownTag) {
    for (const QString& tag : TagsBeside(path)) {
        if (tag == ownTag)
            continue;
        const std::unique_ptr<QLockFile> claim = Claim(NameBeside(path, tag, ClaimSuffix));
        if (!claim->isLocked())
            continue;
        QFile::remove(NameBeside(path, tag, DraftSuffix));
        QFile::remove(NameBeside(path, tag, BackupSuffix));
        // The lock that QLockFile takes a claim over with goes as well: taken and let go, it is removed.
        Claim(NameBeside(path, tag, TakeOverSuffix));
    }
}

// One file on its way from its old to its new content.
class CReplacement {
public:
    explicit CReplacement(const QString& path) : m_Path(FollowLinks(path)), m_Existed(QFileInfo::exists(m_Path)) {}
    Q_DISABLE_COPY_MOVE(CReplacement)

    // The claim goes last, with the members, so that no other save takes the draft or backup for leftovers before.
    ~CReplacement() {
        if (!m_Claim)
            return;
        QFile::remove(m_Draft);
        if (!m_BackupIsLastCopy)
            QFile::remove(m_Backup);
    }

    CStatus WriteDraft(const SFileContent::Producer& produce) {
        const QFileInfo target(m_Path);
        if (m_Existed && !(target.isFile() && target.isWritable()))
            return Failure(target.isFile() ? "The file is read-only" : "It is not a regular file");
        if (CStatus status = ClaimTag(); !status)
            return status;
        RemoveLeftovers(m_Path, m_Tag);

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

    // Makes Undo possible. The copy is made under its own name, which a kill leaves to the next save to remove; it
    // keeps the permissions.
    CStatus KeepBackup() const {
        std::error_code error;
        if (m_Existed)
            fs::copy_file(NativePath(m_Path), NativePath(m_Backup), error);
        return error ? Failure(QString::fromStdString(error.message())) : CStatus::Success();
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
    // A tag taken over from a writer that is gone may come with its files, which are leftovers now.
    CStatus ClaimTag() {
        for (;;) {
            const QString tag = Format("%08x", QRandomGenerator::global()->generate());
            std::unique_ptr<QLockFile> claim = Claim(NameBeside(m_Path, tag, ClaimSuffix));
            if (claim->isLocked()) {
                m_Tag = tag;
                m_Claim = std::move(claim);
                m_Draft = NameBeside(m_Path, tag, DraftSuffix);
                m_Backup = NameBeside(m_Path, tag, BackupSuffix);
                QFile::remove(m_Draft);
                QFile::remove(m_Backup);
                return CStatus::Success();
            }
            // Held by another save. Otherwise QLockFile tells no reason, but its failed open left one.
            if (claim->error() != QLockFile::LockFailedError)
                return Failure(qt_error_string());
        }
    }

    CStatus MoveToTarget(const QString& source) const {
        std::error_code error;
        fs::rename(NativePath(source), NativePath(m_Path), error);
        return error ? Failure(QString::fromStdString(error.message())) : CStatus::Success();
    }

    CStatus Failure(const QString& reason) const {
        return CStatus::Failure(Format("Could not write file '%s': %s", m_Path, reason));
    }

    QString m_Path;
    bool m_Existed;
    QString m_Tag;
    std::unique_ptr<QLockFile> m_Claim;
    QString m_Draft;
    QString m_Backup;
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
        CReplacement& replacement = replacements.emplace_back(file.Path);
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
