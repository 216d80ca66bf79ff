/*
 * Checks which rows of a strings file count, and what absent keys give.
 */
#include "core/string_table.h"
#include "tests/support/game_test.h"

using StringTable = CGameTest;

TEST_F(StringTable, HoldsTheCompleteRowsOfTheFirstSection) {
    CStringTable table;
    // The later "A" replaces "first", but the "A" with no text does not replace "last". The blank
    // line before "C" ends the section.
    ASSERT_TRUE(table.Load(WriteFile("s", "\nA\tfirst\na\tx\\ny\tmore\nA\tlast\nA\t\nB\n\tno key\n\nC\tlate\n")));
    EXPECT_EQ(table.Lookup("A"), "last");
    EXPECT_EQ(table.Translate("a"), "x\\ny");
    for (const char* absent : {"B", "C", ""}) {
        EXPECT_EQ(table.Lookup(absent), "");
        EXPECT_EQ(table.Translate(absent), absent);
    }

    EXPECT_FALSE(table.Load(PathOf("absent")));
    EXPECT_EQ(table.Lookup("A"), "");
    EXPECT_EQ(LogText(), "Duplicate string ID in the strings file: A\r\n");
}
