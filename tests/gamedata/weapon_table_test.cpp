/*
 * Loads and saves the global weapon table, comparing records by field and files by byte. Saving
 * only overwrites a file that already exists, so the tests create the target first, and a record
 * that could not be read back stops the whole save.
 */
#include "gamedata/weapon_table.h"
#include "tests/support/game_test.h"

using WeaponTable = CGameTest;

TEST_F(WeaponTable, ReadsEveryRowThatHasAnId) {
    ASSERT_TRUE(g_Weapons.Load(WriteFile("w", "a\tS\tL\t0\t2\t3\t4\t5\t6\t7\t8\tIndirect AREA bazaar\n\n"
                                              "\tno ID\nb\na\t\t\t0\t-1\n")));
    EXPECT_FALSE(g_Weapons.Load(PathOf("absent")));
    ASSERT_EQ(g_Weapons.GetCount(), 3);
    EXPECT_THAT(*g_Weapons.FindById("a"),
                testing::FieldsAre("a", "S", "L", 1, 2, 3, 4, 5, 6, 7, 8, 0b1011U, "Indirect AREA bazaar"));
    EXPECT_THAT(*g_Weapons.GetAt(1), testing::FieldsAre("b", "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0U, ""));
    // With a maximum of -1 the minimum stays 0.
    EXPECT_EQ(g_Weapons.GetAt(2)->MinRange, 0);
    EXPECT_EQ(g_Weapons.IndexOf("A"), -1);
    EXPECT_FALSE(g_Weapons.GetAt(-1) || g_Weapons.GetAt(3));
}

TEST_F(WeaponTable, SavesTheseBytesToTheLanguagesCopy) {
    const QString common = WriteFile("Data/weapons.kxdat", "common");
    const QString path = WriteFile("Localization/en/Data/weapons.kxdat", "");
    // Tabs and line breaks, \r\n counting as one, become single spaces to keep the columns intact.
    // A letter that the file's one-byte encoding lacks becomes a question mark.
    g_Weapons.Append({"a", "é\tЖ", "x\r\ny\nz %d", 0, 2, 3, -4, 5, 6, 7, 8, 0, "AA"});
    g_Weapons.Append({.ID = "new"});
    ASSERT_TRUE(Succeeded(g_Weapons.Save()));
    EXPECT_EQ(ReadBytes(path), "# Weapon list\r\n"
                               "# ID\tShort Name\tFull Name\tMin Range\tMax Range\tAccuracy\tAccuracy per Hex\t"
                               "Strength\tArmour piercing\tShots\tAmmo\tTraits\r\n"
                               "a\t\xE9 ?\tx y z %d\t0\t2\t3\t-4\t5\t6\t7\t8\tAA\r\n"
                               "new\t\t\t0\t0\t100\t0\t1\t0\t1\t0\t\r\n");
    EXPECT_EQ(ReadBytes(common), "common");
}

TEST_F(WeaponTable, RefusesToSaveARecordThatWouldVanish) {
    const QString path = WriteFile("Data/weapons.kxdat", "old");
    g_Weapons.Append({.ID = "fine"});
    SWeaponType& weapon = g_Weapons.Append({.ShortName = "Slag gun"});
    // Each of these would come back as an empty ID or a comment line, and loading would skip it.
    for (const char* id : {"", "#1", " ", "\t", "\"\""}) {
        weapon.ID = id;
        EXPECT_TRUE(g_Weapons.Save().Reason().contains("Record 2 (\"Slag gun\")")) << id;
        EXPECT_EQ(ReadBytes(path), "old");
    }
    EXPECT_TRUE(LogText().startsWith("ERROR: "));
}

TEST_F(WeaponTable, NeverCreatesItsFile) {
    // Makes the folder exist, so that only the file itself is missing.
    WriteFile("Data/other", "");
    EXPECT_FALSE(g_Weapons.Save());
    EXPECT_FALSE(QFile::exists(PathOf("Data/weapons.kxdat")));
}
