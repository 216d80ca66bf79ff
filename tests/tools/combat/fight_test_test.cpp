/*
 * Checks the fight test, which predicts one engagement, then simulates it a hundred times and
 * fills a row for each. The rows are compared with fights that SSkirmish resolves itself, and then
 * turned into HTML. A refusal is told by its key and the names of the two units.
 */
#include "tests/tools/combat/skirmish.h"
#include "tools/combat/fight_test.h"

TEST(FightTest, PredictsAndThenRunsOnOneSequenceOfDice) {
    SSkirmish skirmish;
    skirmish.MakeSmall();
    SFightSetup setup{.Attacker = skirmish.Attacker, .Defender = skirmish.Defender};
    CRandom dice(1);
    // Starts with three stale rows, which the run must replace: one prediction and 100 simulations
    // make 101.
    std::vector<SCombatTestRow> rows(3);
    ASSERT_TRUE(RunFightTest(setup, skirmish.Terrains, dice, rows));
    ASSERT_EQ(rows.size(), 101U);
    EXPECT_TRUE(FightResultsMarkup(rows).contains("<td>Prediction</td><td>0(1)</td><td>0(1)</td>"));
    EXPECT_TRUE(FightResultsMarkup(rows).contains("<td>Combat sim #1</td><td>0(1)</td><td>1(2)</td>"));
    // The prediction draws no dice, so its row is skipped. The simulations share one sequence,
    // each starting where the last one stopped; the fights must therefore be replayed in order and
    // without a new seed.
    CRandom sameDice(1);
    for (const SCombatTestRow& row : std::span(rows).subspan(1))
        ASSERT_EQ(row.LogText, skirmish.Fight(&sameDice).LogText());

    setup.Supporter = skirmish.Supporter;
    ASSERT_TRUE(RunFightTest(setup, skirmish.Terrains, dice, rows));
    EXPECT_TRUE(rows.back().LogText.startsWith("*** Defensive fire\n>>Blue shoots Red"));
}

TEST(FightTest, RefusesWhatCannotBeSimulated) {
    SSkirmish skirmish;
    SFightSetup setup{.Attacker = skirmish.Attacker, .Defender = skirmish.Defender};
    CRandom dice;
    // Filled beforehand, so that the last check shows a refusal emptying the rows.
    std::vector<SCombatTestRow> rows(3);
    EXPECT_STREQ(RunFightTest(setup, {}, dice, rows).RefusalKey, "IDS_UED_UNKNOWN_TERRAIN");
    setup.Attacker.Strength = 2'000'000'000;
    const SCombatStatus status = RunFightTest(setup, skirmish.Terrains, dice, rows);
    EXPECT_STREQ(status.RefusalKey, "IDS_UED_FIGHT_TOO_LARGE");
    EXPECT_EQ(status.Attacker + status.Defender, "RedBlue");
    EXPECT_TRUE(rows.empty());
}

// Losses read as models with hit points in brackets, so 1, 5, 2, 7 become 1(5) and 2(7). The value
// of a row is its index from 0, and its option role is what CPageUser::Rows looks for.
TEST(FightTest, MarksUpRowsAndLogs) {
    const SCombatTestRow rows[] = {{"A", 1, 5, 2, 7}, {"B", 1, 4, 3, 10}, {"C", 9, 30, 2, 7}};
    EXPECT_EQ(
        FightResultsMarkup(rows),
        QString(
            R"x(<table style="width:100%; height:100%"><tr><th style="width:34%">Test</th><th style="width:33%">)x"
            R"x(Attacker losses</th><th style="width:33%">Defender losses</th></tr>)x"
            R"x(<tr role="option" value="0" style="color:#000000"><td>A</td><td>1(5)</td><td>2(7)</td></tr>)x"
            R"x(<tr role="option" value="1" style="color:#660000"><td>B</td><td>1(4)</td><td>3(10)</td></tr>)x"
            R"x(<tr role="option" value="2" style="color:#ff0000"><td>C</td><td>9(30)</td><td>2(7)</td></tr></table>)x"));
    // Characters are escaped before line breaks become tags, or the tags would show as text.
    EXPECT_EQ(CombatLogMarkup(">><b>&\n\n"), QString("&gt;&gt;&lt;b&gt;&amp;<br/><br/>"));
}
