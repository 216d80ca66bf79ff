/*
 * Loads small faction files written on the spot into one global table and compares its rows, or
 * the log after a failure.
 */
#include "core/string_table.h"
#include "gamedata/faction_table.h"
#include "tests/support/game_test.h"

using testing::FieldsAre;
using FactionTable = CGameTest;

TEST_F(FactionTable, TranslatesNamesOnly) {
    g_StringTable.Load(WriteFile("s", "K\tKiln Guild\n"));
    // Only the first column goes through the string table, so the second K stays K. The blank line
    // after Drovers ends the rows.
    ASSERT_TRUE(g_Factions.Load(WriteFile("f", "V\t1\n\nK\tK\tb\tc\nDrovers\n\nUnread\n")));
    EXPECT_THAT(g_Factions,
                testing::ElementsAre(FieldsAre("Kiln Guild", "K", "b", "c"), FieldsAre("Drovers", "", "", "")));
}

TEST_F(FactionTable, AFailureIsLoggedAndEmptiesTheTable) {
    g_Factions.resize(1);
    EXPECT_FALSE(g_Factions.Load(PathOf("absent")));
    EXPECT_TRUE(g_Factions.empty());
    EXPECT_FALSE(g_Factions.Load(WriteFile("f", "V\t2\n")));
    EXPECT_EQ(LogText(), "ERROR: Could not open factions file: '" + PathOf("absent") +
                             "'\r\nERROR: Unknown version of factions file: 2\r\n");
}
