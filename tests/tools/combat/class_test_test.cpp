/*
 * Runs the class test, in which the chosen attackers fight the chosen defenders pair by pair, and
 * checks the HTML table it yields or the reason for its refusal. Report turns either outcome into
 * one byte string to compare. The soldiers put into Types point to the fixture's own weapons, so a
 * change to Rifle reaches them after they were appended.
 */
#include "tests/tools/combat/skirmish.h"
#include "tools/combat/class_test.h"

namespace {

class ClassTest : public testing::Test, protected SSkirmish {
protected:
    QByteArray Report(const SClassTestSetup& setup) const {
        // Text from before must not survive a run: success replaces it, and a refusal empties it,
        // or the keys expected below would follow "older".
        QByteArray report = "older";
        const SCombatStatus status = RunClassTest(setup, Types, Terrains, report);
        return status ? report : (report + status.RefusalKey + ' ' + status.Attacker + ' ' + status.Defender).toUtf8();
    }

    CUnitTypeTable Types;
};

// Rows attack and columns defend; a cell gives the attacker's and then the defender's losses in
// models, with hit points in brackets. The red of its colour follows the share of attackers lost
// and the green that of defenders: 6 of 10 is 0.6 * 255 = 153, or 99 in hex, and 2 of 2 is ff.
TEST_F(ClassTest, ReportsEverySelectedPair) {
    Types.Append(Soldiers("Fen Guard"));
    Types.Append({.ShortName = "<É&>", .Faction = 1, .Class = UnitClass::Transport, .MaxNumber = 2, .HitPoints = 3});
    EXPECT_EQ(
        Report({}),
        QByteArray("<table><tr><th>&nbsp;</th><th>Fen&nbsp;Guard</th><th>&lt;\xC9&amp;&gt;</th></tr>"
                   "<tr><th>Fen&nbsp;Guard</th>"
                   "<td style=\"background-color:#999900; color: white\">6(6)&nbsp;-&nbsp;6(6)</td>"
                   "<td style=\"background-color:#00ff00; color: white\">0(0)&nbsp;-&nbsp;2(6)</td></tr>"
                   "<tr><th>&lt;\xC9&amp;&gt;</th>"
                   "<td style=\"background-color:#ff0000; color: white\">2(6)&nbsp;-&nbsp;0(0)</td>"
                   "<td style=\"background-color:#000000; color: white\">0(0)&nbsp;-&nbsp;0(0)</td></tr></table>"));
    EXPECT_EQ(Report({.Attackers = {.Faction = 0}, .Defenders = {.Class = UnitClass::Transport, .Faction = 0}}),
              QByteArray("<table><tr><th>&nbsp;</th></tr><tr><th>Fen&nbsp;Guard</th></tr></table>"));
    // Range 3 is beyond the rifle's 2, so these losses come from the assault alone.
    EXPECT_TRUE(Report({.Range = 3, .Assault = true}).contains(">5(5)&nbsp;-&nbsp;5(5)<"));
}

TEST_F(ClassTest, RefusesTooManyShotsInOneFightOrInAll) {
    Rifle.Accuracy = 0;
    // Two sides of ten models shoot 20 * (MaxShots / 20) times, which one fight may still do; one
    // more shot per model passes the limit. The 80 types make 6400 such fights, too many together.
    Rifle.Shots = CCombatSim::MaxShots / 20;
    for (int count = 0; count < 80; ++count)
        Types.Append(Red);
    EXPECT_EQ(Report({}), "IDS_UED_TEST_TOO_LARGE  ");
    ++Rifle.Shots;
    EXPECT_EQ(Report({}), "IDS_UED_FIGHT_TOO_LARGE Red Red");
}

// Under the sanitizers this also finds every overflow.
TEST_F(ClassTest, AnyNumbersEndInAResultOrARefusal) {
    SUnitType& red = Types.Append(Red);
    SUnitType& blue = Types.Append(Blue);
    Attacker.Type = &red;
    Defender.Type = &blue;
    Engagement.Assault = true;
    AddDefensiveFire();
    // Holds pointers into Terrains, which must not grow from here on.
    std::vector numbers = {&Rifle.MaxRange,       &Rifle.Accuracy, &Rifle.AccuracyPerHex, &Rifle.Strength,
                           &Rifle.ArmourPiercing, &Rifle.Shots,    &Terrains[0].Cover,    &Terrains[0].DefenseModifier,
                           &Engagement.Range};
    for (SUnitType* type : Types)
        numbers.insert(numbers.end(), {&type->Cost, &type->MaxNumber, &type->HitPoints, &type->Initiative,
                                       &type->RangedAccuracy, &type->Defense});
    for (SCombatUnit* unit : {&Attacker, &Defender})
        numbers.insert(numbers.end(), {&unit->Strength, &unit->HitPoints, &unit->Experience, &unit->Morale});

    constexpr std::array values = {INT32_MIN, -1, 0, 1, 2, 3, 60, INT32_MAX};
    CRandom dice;
    for (int round = 0; round < 5000; ++round) {
        for (int32_t* number : numbers)
            *number = values[dice.Next() % values.size()];
        const SCombatStatus status =
            CCombatSim(Engagement, Terrains, ELogging::Off).ResolveEngagement(Attacker, Defender, &dice);
        ASSERT_TRUE(status || status.RefusalKey == std::string_view("IDS_UED_FIGHT_TOO_LARGE"));
        const QByteArray report = Report({.Assault = true});
        // Two types make 2 * 2 cells, and the blue part of a cell's colour is 00.
        ASSERT_TRUE(report.count("00; color: white") == 4 || report.contains("_TOO_LARGE"));
    }
}

} // namespace
