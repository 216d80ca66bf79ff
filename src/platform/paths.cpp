/*
 * Resolves names against what a folder really holds. FindBelow tries the whole path as spelt, then
 * walks it step by step through FindEntry, which falls back on the listing from NamesIn to match
 * without regard to case.
 */
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace {

QString FindEntry(const QString& folder, const QString& name) {
    if (const QString exact = folder + '/' + name; QFileInfo::exists(exact))
        return exact;
    // Of names that differ only in case, the first in code order is taken, whatever order the folder lists them in.
    QString found;
    // With Map.bmp and MAP.bmp both present, map.bmp gives MAP.bmp, since capitals sort first.
    // Links are listed too, but the existence check drops those that lead nowhere.
    for (const QString& entry : NamesIn(folder, /*withLinks=*/true))
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && (found.isEmpty() || entry < found) &&
            QFileInfo::exists(folder + '/' + entry))
            found = entry;
    return found.isEmpty() ? QString() : folder + '/' + found;
}

} // namespace

QString WithForwardSlashes(QString path) {
    return path.replace('\\', '/');
}

QString FileNameOf(const QString& path) {
    return WithForwardSlashes(path).section('/', -1);
}

QString FindBelow(const QString& folder, const QString& name) {
    const QString relative = WithForwardSlashes(name);
    if (const QString exact = folder + '/' + relative; QFileInfo::exists(exact))
        return exact;

    // Each step is looked up in the folder that the last one found, in its real spelling:
    // Data\Map.bmp can end at data/map.bmp. One missing step leaves the path empty.
    QString path = folder;
    for (const QString& step : relative.split('/')) {
        path = FindEntry(path, step);
        if (path.isEmpty())
            break;
    }
    return path;
}

QStringList NamesIn(const QString& folder, bool withLinks) {
    QStringList names;
#ifdef Q_OS_UNIX
    DIR* const listing = opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return names;
    while (const dirent* entry = readdir(listing)) {
        const QByteArrayView name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        // Some file systems report DT_UNKNOWN; the entry itself is then examined without following
        // it, and counts as a link if that fails. With withLinks set, this cost is spared.
        const auto isLink = [&] {
            struct stat status {};
            return entry->d_type == DT_LNK ||
                   (entry->d_type == DT_UNKNOWN &&
                    (fstatat(dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
                     S_ISLNK(status.st_mode)));
        };
        if (withLinks || !isLink())
            names += QFile::decodeName(name.toByteArray());
    }
    closedir(listing);
#else
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (withLinks || !entry.isSymLink())
            names += entry.fileName();
#endif
    return names;
}

QString DocumentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
