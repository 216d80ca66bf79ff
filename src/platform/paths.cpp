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
    for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden, QDir::Name))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + '/' + entry;
    return {};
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

    QString path = folder;
    for (const QString& step : relative.split('/')) {
        path = FindEntry(path, step);
        if (path.isEmpty())
            break;
    }
    return path;
}

QStringList NamesIn(const QString& folder) {
    QStringList names;
#ifdef Q_OS_UNIX
    DIR* const listing = opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return names;
    while (const dirent* entry = readdir(listing)) {
        const QByteArrayView name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        bool isLink = entry->d_type == DT_LNK;
        if (struct stat status{}; entry->d_type == DT_UNKNOWN)
            isLink =
                fstatat(dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(status.st_mode);
        if (!isLink)
            names += QFile::decodeName(name.toByteArray());
    }
    closedir(listing);
#else
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (!entry.isSymLink())
            names += entry.fileName();
#endif
    return names;
}

QString DocumentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
