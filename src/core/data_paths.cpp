#include "core/data_paths.h"

#include "platform/paths.h"

#include <QDir>

#include <array>

namespace {

constexpr std::array FolderNames = {"Data",   "Graphics", "UI",      "Audio",  "Save",
                                    "Replay", "Log",      "Library", "Manual", "Video"};

// Taken once, so that nothing which changes the current folder later moves the game's files.
const QString& WorkingFolder() {
    static QString folder;
    if (folder.isEmpty())
        folder = QDir::currentPath();
    return folder;
}

QStringList UsualRoots() {
    QStringList roots{g_GameFolder};
    if (!g_ExpansionCode.isEmpty())
        for (const QString expansion : {"Expansion2/", "Expansion/"})
            roots += FindBelow(WorkingFolder(), expansion + g_ExpansionCode);
    roots += WorkingFolder();
    roots.removeAll(QString());
    return roots;
}

} // namespace

CDataFolders::CDataFolders(EDataFolder category, const QString& rootOverride, bool localised) {
    const QString folder = FolderNames.at(static_cast<size_t>(category));
    for (const QString& root : rootOverride.isEmpty() ? UsualRoots() : QStringList{rootOverride}) {
        if (localised)
            AddIfPresent(root, "Localization/" + g_Language + '/' + folder);
        AddIfPresent(root, folder);
    }
}

void CDataFolders::AddIfPresent(const QString& root, const QString& folder) {
    if (const QString path = FindBelow(root, folder); !path.isEmpty())
        m_Folders += path;
}

QString CDataFolders::Find(const QString& name) const {
    const QString relative = WithForwardSlashes(name);
    for (const QString& folder : m_Folders) {
        if (QString path = folder + '/' + relative; Holds(path))
            return path;
        if (QString path = FindBelow(folder, name); !path.isEmpty())
            return path;
    }
    return {};
}

// Whether the entry exists under exactly that name, as far as its folder's listing tells.
bool CDataFolders::Holds(const QString& path) const {
    const qsizetype slash = path.lastIndexOf('/');
    const QString folder = path.left(slash);
    auto entries = m_Entries.constFind(folder);
    if (entries == m_Entries.cend()) {
        const QStringList names = NamesIn(folder);
        entries = m_Entries.insert(folder, QSet<QString>(names.begin(), names.end()));
    }
    return entries->contains(path.mid(slash + 1));
}

QString ResolveDataPath(EDataFolder category, const QString& name, const QString& rootOverride, bool localised) {
    return CDataFolders(category, rootOverride, localised).Find(name);
}
