#include "core/data_paths.h"
#include "tests/support/game_test.h"

using DataPaths = CGameTest;

TEST_F(DataPaths, SearchesRootByRootWithTheLanguageFirst) {
    g_Language = "de";
    const QString working = QDir::currentPath();
    QStringList copies;
    for (const QString& root : {g_GameFolder, working + "/Expansion2/qx", working + "/Expansion/qx", working})
        for (const char* folder : {"/Localization/de/Replay", "/Replay"})
            copies += QDir::cleanPath(WriteFile(QDir(g_GameFolder).relativeFilePath(root + folder + "/a.txt"), ""));

    EXPECT_EQ(ResolveDataPath(EDataFolder::Replay, "a.txt", {}, /*localised=*/false), copies[1]);
    for (const QString& copy : copies) {
        EXPECT_EQ(ResolveDataPath(EDataFolder::Replay, "a.txt"), copy);
        QFile::remove(copy);
    }
    EXPECT_EQ(ResolveDataPath(EDataFolder::Replay, "a.txt"), "");
}

TEST_F(DataPaths, AnOverrideIsTheOnlyRoot) {
    WriteFile("UI/a.htm", "");
    EXPECT_EQ(ResolveDataPath(EDataFolder::UI, "a.htm", PathOf("other")), "");
    const QString copy = WriteFile("other/UI/a.htm", "");
    EXPECT_EQ(ResolveDataPath(EDataFolder::UI, "a.htm", PathOf("other")), copy);
}

TEST_F(DataPaths, ForgivesCaseAndBackslashesButPrefersTheExactName) {
    WriteFile("graphics/TILES/Ash.PNG", "other case");
    EXPECT_EQ(ReadBytes(ResolveDataPath(EDataFolder::Graphics, "Tiles\\ash.png")), "other case");
    WriteFile("graphics/TILES/ash.png", "exact");
    EXPECT_EQ(ReadBytes(ResolveDataPath(EDataFolder::Graphics, "Tiles/ash.png")), "exact");
    EXPECT_TRUE(QFileInfo(ResolveDataPath(EDataFolder::Graphics, "tiles")).isDir());
    EXPECT_EQ(ResolveDataPath(EDataFolder::Graphics, "absent/ash.png"), "");
}
