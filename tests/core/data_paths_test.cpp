/*
 * Checks how a data file's path is found: which roots are searched and in what order, how names
 * are matched when case or slashes differ, and which folders are remembered. The tests write small
 * files below the game folder or beside it and compare the path, or the bytes behind it, with the
 * copy that should win. An empty path means that nothing was found.
 */
#include "core/data_paths.h"
#include "tests/support/game_test.h"

using DataPaths = CGameTest;

TEST_F(DataPaths, SearchesRootByRootWithTheLanguageFirst) {
    g_Language = "de";
    const QString working = QDir::currentPath();
    QStringList copies;
    // The loops list the copies in the expected search order: four roots, each with its German
    // folder before the plain one, which makes eight files.
    for (const QString& root : {g_GameFolder, working + "/Expansion2/qx", working + "/Expansion/qx", working})
        for (const char* folder : {"/Localization/de/Replay", "/Replay"})
            copies += QDir::cleanPath(WriteFile(QDir(g_GameFolder).relativeFilePath(root + folder + "/a.txt"), ""));

    // Without localisation the first root's German copy, copies[0], is passed over for its plain
    // one.
    EXPECT_EQ(ResolveDataPath(EDataFolder::Replay, "a.txt", {}, /*localised=*/false), copies[1]);
    // Removing each copy once it is found makes the next in line the winner, until none is left.
    for (const QString& copy : copies) {
        EXPECT_EQ(ResolveDataPath(EDataFolder::Replay, "a.txt"), copy);
        QFile::remove(copy);
    }
    EXPECT_EQ(ResolveDataPath(EDataFolder::Replay, "a.txt"), "");
}

TEST_F(DataPaths, AnOverrideIsTheOnlyRoot) {
    // This copy lies in the ordinary game folder, so finding it would show that the override had
    // not replaced the other roots.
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

TEST_F(DataPaths, TheWorkingFolderIsTakenOnceAndARelativeGameFolderFollowsTheCurrentOne) {
    const QString working = QDir::currentPath();
    // The first search fixes the working folder, so it must come before the current folder
    // changes.
    ResolveDataPath(EDataFolder::Data, "any");
    const QString beside = WriteFile("beside/Data/a.txt", "");
    WriteFile("moved/Data/a.txt", "");
    ASSERT_TRUE(QDir::setCurrent(PathOf("moved")));
    // A relative game folder is not fixed: "." now means "moved", and the result stays relative as
    // well.
    g_GameFolder = ".";
    const QString found = ResolveDataPath(EDataFolder::Data, "a.txt");
    g_GameFolder = PathOf("beside");
    const QString foundInGame = ResolveDataPath(EDataFolder::Data, "a.txt");
    ASSERT_TRUE(QDir::setCurrent(working));
    EXPECT_EQ(found, "./Data/a.txt");
    EXPECT_EQ(foundInGame, beside);
    // The current folder holds Data/a.txt, but the working root is still the old one, so nothing
    // is found.
    g_GameFolder = PathOf("absent");
    ASSERT_TRUE(QDir::setCurrent(PathOf("moved")));
    EXPECT_EQ(ResolveDataPath(EDataFolder::Data, "a.txt"), "");
    ASSERT_TRUE(QDir::setCurrent(working));
}

TEST_F(DataPaths, AKeptSetOfFoldersReadsEachFolderOnceYetFindsWhatCameLater) {
    const QString first = WriteFile("Graphics/Tiles/a.png", "");
    const CDataFolders graphics(EDataFolder::Graphics);
    EXPECT_EQ(graphics.Find("Tiles/a.png"), first);
    // Written after the Tiles folder was read, so the kept listing cannot know it.
    const QString later = WriteFile("Graphics/Tiles/b.png", "");
    EXPECT_EQ(graphics.Find("Tiles\\b.png"), later);
    EXPECT_EQ(graphics.Find("tiles/A.png"), PathOf("Graphics/Tiles/a.png"));
    EXPECT_EQ(graphics.Find("Tiles/c.png"), "");
#ifdef Q_OS_UNIX
    // A link that leads nowhere is no file, as on disk.
    ASSERT_TRUE(QFile::link(PathOf("Graphics/Tiles/gone.png"), PathOf("Graphics/Tiles/d.png")));
    // A new set is made for each link, so its listing is read after the link exists.
    EXPECT_EQ(CDataFolders(EDataFolder::Graphics).Find("Tiles/d.png"), "");
    ASSERT_TRUE(QFile::link(first, PathOf("Graphics/Tiles/e.png")));
    EXPECT_EQ(CDataFolders(EDataFolder::Graphics).Find("Tiles/e.png"), PathOf("Graphics/Tiles/e.png"));
#endif
}

TEST_F(DataPaths, OfNamesThatDifferInCaseTakesTheFirstInCodeOrderThatLeadsSomewhere) {
    // Capitals sort before small letters, so TILES comes before tiles and wins.
    WriteFile("Graphics/tiles/a.png", "lower");
    WriteFile("Graphics/TILES/a.png", "upper");
    EXPECT_EQ(ReadBytes(ResolveDataPath(EDataFolder::Graphics, "Tiles/a.png")), "upper");
#ifdef Q_OS_UNIX
    // ATLAS comes first in order but leads nowhere, so the search must go on to atlas.
    ASSERT_TRUE(QFile::link(PathOf("nowhere"), PathOf("Graphics/ATLAS")));
    WriteFile("Graphics/atlas/b.png", "b");
    EXPECT_EQ(ReadBytes(ResolveDataPath(EDataFolder::Graphics, "Atlas/b.png")), "b");
#endif
}
