/*
 * Finds the game's files by trying one category's folder under several roots. The constructor
 * collects the folders that exist, in order of precedence, and Find returns the first match among
 * them. It asks the remembered listings through Holds first, and turns to FindBelow when the exact
 * spelling is not there.
 */
#include "core/data_paths.h"

#include "platform/paths.h"

#include <QDir>

#include <array>

namespace {

// In the order of EDataFolder, whose values are the indices.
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
    // An unset game folder or an expansion that was not found leaves an empty text, which is no
    // root.
    roots.removeAll(QString());
    return roots;
}

} // namespace

CDataFolders::CDataFolders(EDataFolder category, const QString& rootOverride, bool localised) {
    const QString folder = FolderNames.at(static_cast<size_t>(category));
    for (const QString& root : rootOverride.isEmpty() ? UsualRoots() : QStringList{rootOverride}) {
        // The root outweighs the language: a common file in the first root is found before a
        // localised one in the second.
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
    // Find puts a slash after the folder, so there is one to be found.
    const qsizetype slash = path.lastIndexOf('/');
    if (const QStringView folder = QStringView(path).left(slash); folder != m_LastFolder) {
        m_LastFolder = folder.toString();
        auto entries = m_Entries.constFind(m_LastFolder);
        if (entries == m_Entries.cend()) {
            const QStringList names = NamesIn(m_LastFolder);
            entries = m_Entries.insert(m_LastFolder, QSet<QString>(names.begin(), names.end()));
        }
        // Qt shares the set's data, so this copies no names.
        m_LastEntries = *entries;
    }
    return m_LastEntries.contains(QStringView(path).sliced(slash + 1).toString());
}

QString ResolveDataPath(EDataFolder category, const QString& name, const QString& rootOverride, bool localised) {
    // The listings last for this one call, so a caller with many names should keep a CDataFolders
    // instead.
    return CDataFolders(category, rootOverride, localised).Find(name);
}
