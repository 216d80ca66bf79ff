#include "htmlui/host/page_resources.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QResource>

namespace {

constexpr qsizetype MaxAddressLength = 259;
constexpr QLatin1StringView ModuleMount("/page-module");

// A page must not make the editor reach for a network share.
bool IsLocalFile(const QString& path) {
    return !WithForwardSlashes(path).startsWith("//") && QFileInfo(path).isFile();
}

// Keeps a module's resources mounted for as long as it lives.
class CModule {
public:
    explicit CModule(const QString& path)
        : m_Path(path), m_IsOpen(IsLocalFile(path) && QResource::registerResource(path, ModuleMount)) {}
    ~CModule() {
        if (m_IsOpen)
            QResource::unregisterResource(m_Path, ModuleMount);
    }
    Q_DISABLE_COPY_MOVE(CModule)

    QString Root() const { return m_IsOpen ? ":" + ModuleMount : ":/"; }

private:
    QString m_Path;
    bool m_IsOpen;
};

// Only what the folder lists can match, so no name leads out of it.
std::optional<QString> FindEntry(const QDir& folder, const QString& name, QDir::Filter kind) {
    for (const QString& entry : folder.entryList(kind))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    return std::nullopt;
}

std::optional<QString> FindResource(const QString& root, const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf('.');
    const auto folder = FindEntry(root, dot < 0 ? "HTML" : fileName.mid(dot + 1), QDir::Dirs);
    return folder ? FindEntry(*folder, dot < 0 ? fileName : fileName.first(dot), QDir::Files) : std::nullopt;
}

} // namespace

std::optional<QByteArray> ReadPageResource(const QString& address) {
    const QString bounded = address.left(MaxAddressLength);
    const CModule module(bounded.section('/', 0, -2));
    const auto path = FindResource(module.Root(), bounded.section('/', -1));
    if (!path)
        return std::nullopt;
    QFile file(*path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
