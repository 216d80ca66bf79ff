// Finding the game's files among the game folder, the expansion folders and the working folder.
#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

enum class EDataFolder {
    Data = 0,
    Graphics = 1,
    UI = 2,
    Audio = 3,
    Save = 4,
    Replay = 5,
    Log = 6,
    Library = 7,
    Manual = 8,
    Video = 9,
};

inline QString g_GameFolder;
inline QString g_Language = "en";
inline QString g_ExpansionCode = "qx";

// The folders of one category that exist, in the order in which they are searched. Worth keeping while many files
// are looked up: each folder that a name leads into is read once, and only a name that it does not hold as spelt is
// looked for on disk.
class CDataFolders {
public:
    // A root override is searched in place of the usual roots. With `localised`, each root's copy for the current
    // language comes before its common one.
    explicit CDataFolders(EDataFolder category, const QString& rootOverride = {}, bool localised = true);

    // The path of the first file or folder of that name, or an empty text.
    QString Find(const QString& name) const;

private:
    void AddIfPresent(const QString& root, const QString& folder);
    bool Holds(const QString& path) const;

    QStringList m_Folders;
    mutable QHash<QString, QSet<QString>> m_Entries; // of the folders read so far, by path
    mutable QString m_LastFolder;                    // whose entries are these, since names come in runs
    mutable QSet<QString> m_LastEntries;
};

QString ResolveDataPath(EDataFolder category, const QString& name, const QString& rootOverride = {},
                        bool localised = true);
