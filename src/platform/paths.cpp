#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

QString DocumentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
