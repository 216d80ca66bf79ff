/*
 * Checks the two global movement tables that a single load fills together and a failed load
 * empties.
 */
#include "gamedata/movement_table.h"
#include "tests/support/game_test.h"

using testing::ElementsAre;
using testing::FieldsAre;
using MovementTable = CGameTest;

TEST_F(MovementTable, HoldsOneCostPerTypeAndRowUntilALoadFails) {
    ASSERT_TRUE(LoadMovementTypes(WriteFile("m", "V\t1\na\tb\tc\nd\n\nAsh\t1\nMoor\t2\t3\t4\n\nUnread\t5\n")));
    EXPECT_THAT(g_MovementTypes, ElementsAre(FieldsAre("a", "b", "c"), FieldsAre("d", "", "")));
    // Costs lie row by row: Ash gives 1 and 0 for its missing column, Moor 2 and 3, its surplus 4
    // dropped.
    EXPECT_THAT(g_MovementCosts, ElementsAre(1, 0, 2, 3));

    EXPECT_FALSE(LoadMovementTypes(WriteFile("m", "V\t2\n\na\n")));
    EXPECT_TRUE(g_MovementTypes.empty() && g_MovementCosts.empty());
}
