/*
 * Feeds whole terrain files to one loader that fills two global tables, types and features, from
 * consecutive blocks separated by blank lines. The tables change together or not at all.
 */
#include "core/string_table.h"
#include "gamedata/terrain_table.h"
#include "tests/support/game_test.h"

using testing::ElementsAre;
using testing::FieldsAre;
using TerrainTable = CGameTest;

TEST_F(TerrainTable, ReadsTypesAndFeatures) {
    g_StringTable.Load(WriteFile("s", "K1\tAsh\nK2\tCinders\n"));
    ASSERT_TRUE(Succeeded(LoadTerrainTypes(WriteFile("t", "\nVersion\t1\n\n"
                                                          "0\tK1\tK2\t1\t20%\t3\t-4\triverglow Close danger12\tK2\tK1\n"
                                                          "1\tMoor\n\n"
                                                          "0\tK2\t5\t6\n\n"
                                                          "1\tUnread\n"))));
    // Both name columns are translated, while the keys beside them stay as written. Moor has no
    // second name and repeats its first; 20% is read as 20.
    EXPECT_THAT(g_TerrainTypes, ElementsAre(FieldsAre("Ash", "K2", 1, 20, 3, -4, 0x902U, "Cinders", "K1"),
                                            FieldsAre("Moor", "", 0, 0, 0, 0, 0U, "Moor", "")));
    EXPECT_THAT(g_TerrainFeatures, ElementsAre(FieldsAre("Cinders", 5, 6)));
}

TEST_F(TerrainTable, OnlyAValidFileReplacesTheTables) {
    g_TerrainTypes.resize(2);
    g_TerrainFeatures.resize(3);
    for (const QString& path : {PathOf("absent"), WriteFile("empty", ""), WriteFile("newer", "V\t2\n\n0\tAsh\n")})
        EXPECT_FALSE(LoadTerrainTypes(path));
    // The sizes set above must survive all three failures.
    EXPECT_EQ(g_TerrainTypes.size(), 2U);
    EXPECT_EQ(g_TerrainFeatures.size(), 3U);
    // A version line alone is valid and replaces both tables with empty ones.
    EXPECT_TRUE(LoadTerrainTypes(WriteFile("bare", "V\t1")));
    EXPECT_TRUE(g_TerrainTypes.empty() && g_TerrainFeatures.empty());
}
