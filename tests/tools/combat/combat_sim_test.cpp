/*
 * Fights skirmishes between two like units and checks who survives, what the log says and how many
 * dice were drawn. SSkirmish::Fight resolves the engagement on a simulator of its own and returns
 * that, so the units of the skirmish keep their starting values and the results are read from the
 * simulator. Without dice the fight is a prediction, whose hits are shares of the shots; with
 * dice, a fixed seed makes it repeatable. The tests with dice use units of two models, but for the
 * one about very many hits.
 */
#include "tests/tools/combat/skirmish.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto Flyer = static_cast<uint32_t>(EUnitTrait::Flyer);
constexpr auto Titan = static_cast<uint32_t>(EUnitTrait::Titan);
constexpr auto Bulky = static_cast<uint32_t>(EWeaponTrait::Bulky);

// Strength, hit points and experience: the attacker's, then the defender's.
std::array<int32_t, 6> Outcome(const CCombatSim& sim) {
    const SCombatUnit& red = sim.Unit(CCombatSim::Attacker);
    const SCombatUnit& blue = sim.Unit(CCombatSim::Defender);
    return {red.Strength, red.HitPoints, red.Experience, blue.Strength, blue.HitPoints, blue.Experience};
}

// Takes the dice by value, so the caller's stay where they are. Comparing the result with the dice
// of a fight reveals a single draw too many or too few.
CRandom AfterDraws(CRandom dice, int count) {
    while (count-- > 0)
        dice.Next();
    return dice;
}

// Initiative decides how much the first volley weakens the answer. At equal values both sides
// shoot with ten models and lose 6. With Red at 3 against Blue's 1, Blue has 4 models left but
// answers with 8 shots, between its 4 and the full 10: 8 * 60% = 4.8, so 5 hits leave Red 5. At 4
// it is 7 shots, 4.2 and thus 4 hits, which leave 6.
TEST(CombatSim, PredictsTheSurvivors) {
    // Ten rifles score six hits, of 1, 1, 2, 2, 3 and 1 points; each hit fells a model.
    const struct {
        void (*Vary)(SSkirmish&);
        int32_t AttackersLeft;
        int32_t DefendersLeft;
        const char* LogPiece;
    } cases[] = {
        {[](SSkirmish&) {}, 4, 4, "*** Simultaneous fire (equal initiative)\n\n>>Red shoots Blue"},
        {[](SSkirmish& s) { s.Red.Initiative = 3; }, 5, 4, "Number of shots: 8\n"},
        {[](SSkirmish& s) { s.Red.Initiative = 4; }, 6, 4, "Number of shots: 7\n"},
        {[](SSkirmish& s) { s.Blue.Initiative = 3; }, 4, 5,
         "Defender shoots first (initiative advantage: 2)\n\n>>Blue"},
        {[](SSkirmish& s) { s.Defender.Strength = 5; }, 7, 0, "Number of shots: 5\n"},
        {[](SSkirmish& s) { s.Defender.Strength = 2, s.Red.Initiative = 3; }, 10, 0, "Attacker shoots first"},
        {[](SSkirmish& s) { s.Engagement.Range = 3; }, 10, 10, "Rifle]\nOut of range.\n\n"},
        {[](SSkirmish& s) { s.Engagement.Assault = true; }, 2, 2, "*** ASSAULT PHASE\n\n*** Simultaneous"},
        {[](SSkirmish& s) { s.Engagement.Assault = true, s.Terrains[1].Cover = 50; }, 0, 5, "Not used in assault.\n["},
        {[](SSkirmish& s) { s.Engagement.Assault = true, s.Blue.TraitBits = Flyer; }, 2, 4,
         "Cannot assault flyers.\n>"},
        {[](SSkirmish& s) { s.Terrains[1].Cover = 51, s.Blue.Class = UnitClass::Tank; }, 4, 5, "cover: -25%\n"},
        {[](SSkirmish& s) { s.Terrains[1].Cover = 50, s.Blue.TraitBits = Flyer; }, 4, 4, "Effective accuracy: 60"},
        {[](SSkirmish& s) { s.Rifle.TraitBits = Bulky; }, 10, 4, "Bulky weapon: not used for retaliation.\n["},
        {[](SSkirmish& s) { s.Red.TraitBits = s.Blue.TraitBits = Titan; }, 4, 0, "Number of shots: 20\n"},
        {[](SSkirmish& s) { s.AddDefensiveFire(), s.Rifle.AccuracyPerHex = -25; }, 2, 7, "(unit*weapon): 30\n"},
        {[](SSkirmish& s) { s.AddDefensiveFire(), s.Rifle.TraitBits = Bulky, s.Blue.TraitBits = Titan; }, 4, 8,
         "fire\n>>Blue"},
        {[](SSkirmish& s) { s.AddDefensiveFire(), s.Supporter.Strength = 0; }, 4, 4, "*** Defensive fire\n*** Calc"},
        {[](SSkirmish& s) { s.Red.RangedAccuracy = 40, s.Attacker.Experience = 1500; }, 9, 2, "Effective accuracy: 80"},
        {[](SSkirmish& s) { s.Attacker.Morale = 30; }, 4, 8, "Morale modifier: -20\nEffective accuracy: 40"},
        {[](SSkirmish& s) { s.Rifle.Strength = 20000; }, 10, 10, "MISS MISS MISS MISS \n\n"},
    };
    // Defensive fire comes first and at its own range. With -25 accuracy per hex, range 2 leaves
    // 60 * 50% = 30, and 3 hits reduce Red to 7. The fight at range 1 has 60 * 75% = 45: Red's 7
    // shots fell 3 and leave Blue 7, and Blue's 10 shots, 4.5 rounded up, fell 5 and leave Red 2.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.LogPiece);
        // Each row varies a fresh skirmish, so that no change carries over to the next.
        SSkirmish skirmish;
        row.Vary(skirmish);
        const CCombatSim sim = skirmish.Fight();
        EXPECT_EQ(sim.Unit(CCombatSim::Attacker).Strength, row.AttackersLeft);
        EXPECT_EQ(sim.Unit(CCombatSim::Defender).Strength, row.DefendersLeft);
        // With a rifle strength of 20000 the six hits fall into no result band: they do nothing
        // and are not logged, which leaves four misses.
        EXPECT_THAT(sim.LogText().toStdString(), HasSubstr(row.LogPiece));
    }
}

// The numbers in order: initiative 1 + 2 + 2 = 5 against 1 - 2 = -1, an advantage of 6. Red's
// accuracy is 60 + 10 + 10 = 80, less a quarter for cover, 60. Defense is 25 + 10 for the terrain
// = 35, less 30% = 24.5, rounded to 25, and so the efficiency is 60 - 25 = 35. The log keeps é but
// writes ? for Ω, and its weapon numbers count empty slots, so the Blade in the second one is #2.
TEST(CombatSim, LogsEveryStep) {
    SSkirmish skirmish;
    skirmish.Red.LongName = QString::fromUtf8("Réd Ω");
    skirmish.Red.Weapons[2] = nullptr;
    skirmish.Attacker.Experience = 250;
    skirmish.Attacker.Morale = 91;
    skirmish.Defender.Morale = 60;
    skirmish.Blue.Defense = 25;
    skirmish.Blue.Weapons = {nullptr, &skirmish.Blade};
    skirmish.Rifle.ArmourPiercing = 30;
    skirmish.Terrains[1] = {.Cover = 25, .DefenseModifier = 10};
    EXPECT_EQ(
        skirmish.Fight().LogText(),
        QString("*** Calculate initiative\n\n"
                ">>Attacker initiative:\nBase value: 1\nExp bonus: +2\nMorale modifier: +2\nEffective initiative: 5\n\n"
                ">>Defender initiative:\nBase value: 1\nMorale modifier: -2\nEffective initiative: -1\n\n"
                "*** Attacker shoots first (initiative advantage: 6)\n\n"
                ">>Réd ? shoots Blue\n\nBase accuracy: 60\nExp modifier: +10\nMorale modifier: +10\n"
                "Defender's cover: -25%\nEffective accuracy: 60\n\nTerrain defense modifier: +10\n\n"
                "[Weapon #1: Rifle]\nAttack strength: 60\nDefense: 25 (Base value: 25, weapon's armour piercing: 30%)\n"
                "Firing accuracy (unit*weapon): 60\nNumber of shots: 10\nAttack efficiency (attack-defense): 35\n"
                "MISS MISS MISS MISS DEFLECT 1HP 1HP 1HP 2HP 2HP \n\n"
                ">>Blue shoots Réd ?\n\nBase accuracy: 60\nExp modifier: -4\nMorale modifier: -10\n"
                "Effective accuracy: 46\n\n[Weapon #2: Blade]\nOut of range.\n\n"));
}

TEST(CombatSim, EndsWhenDefensiveFireDestroysTheAttacker) {
    SSkirmish skirmish;
    skirmish.AddDefensiveFire();
    // The supporter's six hits fell just these six models. The one heading in the log is then that
    // of the defensive fire, as no initiative is worked out for a fight that is over.
    skirmish.Attacker.Strength = 6;
    const QString log = skirmish.Fight().LogText();
    EXPECT_TRUE(log.contains("Defense: 0\n") && log.contains("MISS 1HP 1HP 2HP 2HP 3HP 1HP \n\n"));
    EXPECT_EQ(log.count("***"), 1);
}

// 1100 sure kills of 100 points each: 110,000 points, past the rules' nominal limit of 99,999.
TEST(CombatSim, EveryHitLandsHoweverManyPointsTheyComeTo) {
    for (const int32_t redInitiative : {0, 5}) {
        for (const bool withDice : {false, true}) {
            SCOPED_TRACE(testing::Message() << "initiative " << redInitiative << ", dice " << withDice);
            SSkirmish skirmish;
            skirmish.Red.Initiative = redInitiative;
            skirmish.Red.RangedAccuracy = 100;
            skirmish.Rifle.Strength = 300;
            // An unarmed Blue cannot thin Red out, so 1100 models shoot whichever side goes first,
            // and 5000 - 1100 = 3900 must remain.
            skirmish.Blue.Weapons = {};
            skirmish.Blue.HitPoints = 1;
            skirmish.Attacker.Strength = 1100;
            skirmish.Defender = {.Type = &skirmish.Blue, .Strength = 5000, .HitPoints = 1};
            CRandom dice(1);
            const CCombatSim sim = skirmish.Fight(withDice ? &dice : CCombatSim::Prediction);
            EXPECT_EQ(sim.LogText().count("KILL "), 1100);
            EXPECT_EQ(sim.Unit(CCombatSim::Defender).Strength, 3900);
        }
    }
}

// Seed 1 as d100: 0 56 19 81 59 48 35 90 83 75 17 86 71 51 30 1 9 36 14 16 99.
TEST(CombatSim, DiceLetTheDefenderShootFirst) {
    SSkirmish skirmish;
    skirmish.MakeSmall();
    CRandom dice(1);
    const CCombatSim sim = skirmish.Fight(&dice);
    EXPECT_THAT(sim.LogText().toStdString(),
                testing::ContainsRegex("Dice roll: .0\n.*Dice roll: .1\n.*Defender shoots.*MISS 1HP .*MISS 3HP "));
    // Blue's 1HP hit leaves Red both models, the front one with 1 point. Red's 3HP hit fells one
    // model of 2 points and its surplus is lost: Blue keeps 1 model with 2 points, not with 1.
    EXPECT_THAT(Outcome(sim), ElementsAre(2, 1, 37, 1, 2, 37));
    EXPECT_EQ(dice, AfterDraws(CRandom(1), 12));
}

TEST(CombatSim, DiceRunThroughDefensiveFireAndAssault) {
    SSkirmish skirmish;
    skirmish.MakeSmall();
    skirmish.AddDefensiveFire();
    skirmish.Engagement.Assault = true;
    skirmish.Red.Initiative = 5;
    CRandom dice(1);
    const CCombatSim sim = skirmish.Fight(&dice);
    // Logged once for the shooting and once for the assault.
    EXPECT_EQ(sim.LogText().count("Attacker shoots first (initiative advantage: 3)"), 2);
    EXPECT_THAT(Outcome(sim), ElementsAre(0, 2, 74, 1, 2, 49));
    EXPECT_EQ(dice, AfterDraws(CRandom(1), 21));
}

// Seed 7 as d100: 0 53 46 21 47 20 92 36 85 62 14 87.
TEST(CombatSim, ASimultaneousAnswerFacesTheExperienceJustGained) {
    SSkirmish skirmish;
    skirmish.MakeSmall();
    skirmish.Red.Initiative = 2;
    skirmish.Attacker.Experience = 90;
    CRandom dice(7);
    const CCombatSim sim = skirmish.Fight(&dice);
    // Red's volley earns it experience on top of its 90 before Blue's answer is worked out,
    // although both shoot at once; the modifier of -2 in that answer comes from the raised value.
    EXPECT_THAT(sim.LogText().toStdString(), testing::ContainsRegex("Simultaneous.*2HP MISS .*Exp modifier: -2\n"));
    EXPECT_THAT(Outcome(sim), ElementsAre(1, 2, 140, 1, 2, 50));
}

} // namespace
