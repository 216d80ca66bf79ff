/*
 * Round-trips unit types between tab-separated text and the global unit table, whose records point
 * at weapons in the global weapon table. Weapons therefore have to be in place before units are
 * loaded, or placeholders are added for them. The saving tests compare whole files, and after a
 * refusal they check that the old bytes are still there.
 */
#include "gamedata/unit_type_table.h"
#include "tests/support/game_test.h"

using testing::ElementsAre;

namespace {

class UnitTypeTable : public CGameTest {
protected:
    // Of a row with nothing but an ID and the columns from the first weapon on.
    const SUnitType& LoadTail(const QByteArray& tail) {
        // The ID and 16 tabs put the tail at column 17, the first of four weapon columns before
        // the traits.
        EXPECT_TRUE(g_UnitTypes.Load(WriteFile("u", "u" + QByteArray(16, '\t') + tail)));
        // The record belongs to the table, which the next load refills, so callers take what they
        // need at once.
        return *g_UnitTypes.GetAt(0);
    }
};

} // namespace

TEST_F(UnitTypeTable, ReadsEveryRowThatHasAnId) {
    const SWeaponType* gun = &g_Weapons.Append({.ID = "gun"});
    ASSERT_TRUE(
        g_UnitTypes.Load(WriteFile("u", "a\tS\tL\tI\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t\tgun\t\t\tGreen\n\n"
                                        "\tno ID\nb\n")));
    // A file that cannot be opened leaves the two loaded records alone.
    EXPECT_FALSE(g_UnitTypes.Load(PathOf("absent")));
    ASSERT_EQ(g_UnitTypes.GetCount(), 2);
    const SUnitType& type = *g_UnitTypes.GetAt(0);
    EXPECT_THAT((std::array{type.ID, type.ShortName, type.LongName, type.Icon, type.Traits}),
                ElementsAre("a", "S", "L", "I", "Green"));
    EXPECT_THAT((std::array{type.Faction, type.Cost, type.Class, type.MaxNumber, type.HitPoints, type.MovementType,
                            type.Movement, type.Spotting, type.Initiative, type.MeleeAccuracy, type.RangedAccuracy,
                            type.Defense}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
    // An empty weapon column keeps its slot as null, so gun stays in the second one.
    EXPECT_THAT(type.Weapons, ElementsAre(nullptr, gun, nullptr, nullptr));
    EXPECT_TRUE(type.HasTrait(EUnitTrait::Green) && !type.HasTrait(EUnitTrait::Camo));
    // A column missing from the file reads as 0, not as the 10 that a newly made record has.
    EXPECT_EQ(g_UnitTypes.GetAt(1)->MaxNumber, 0);
}

TEST_F(UnitTypeTable, EachTraitWordSetsItsBit) {
    const QByteArray words = "nopurchase noupgrade noreplace green minefield minekiller minesweeper nozoc reconmove "
                             "kamikaze camo assault fearless heroic valdane leadership support heavypull unique flyer "
                             "terrifying evade visible notransport amphibious titan";
    int bit = 0;
    // The order of the words is the order of the bits: green is fourth and gives 1 << 3 = 8. Upper
    // case and the x on either side show that a word is found in any case and inside other text.
    for (const QByteArray& word : words.split(' '))
        EXPECT_EQ(LoadTail("\t\t\t\tx" + word.toUpper() + "x").TraitBits, 1U << bit++) << word.data();
}

TEST_F(UnitTypeTable, UnknownWeaponsGetSharedPlaceholders) {
    // Both columns naming x must share one placeholder, so only two weapons are added.
    const auto weapons = LoadTail("x\ty\tx").Weapons;
    ASSERT_EQ(g_Weapons.GetCount(), 2);
    EXPECT_THAT(weapons, ElementsAre(g_Weapons.FindById("x"), g_Weapons.FindById("y"), weapons[0], nullptr));
    EXPECT_EQ(weapons[1]->ShortName, "UNKNOWN WEAPON #2");
    // Numbering starts again with each load, although the weapon table already holds two
    // placeholders.
    EXPECT_EQ(LoadTail("z").Weapons[0]->ShortName, "UNKNOWN WEAPON #1");
}

TEST_F(UnitTypeTable, SavesTheseBytesOrNone) {
    const QString path = WriteFile("Data/unittypes.kxdat", "");
    const SWeaponType gun{.ID = "gun"};
    // The tab in the traits has to be saved as a space, or it would start a new column.
    g_UnitTypes.Append({"a", "S", "L", "I", 1, 2, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, {nullptr, &gun}, "camo\tFlyer"});
    // The change of class from 0 to 3 puts one # line before these records, and the change of
    // faction puts two. The equal pair has none between them.
    for (const int32_t faction : {1, 1, 2})
        g_UnitTypes.Append({.ID = "b", .Faction = faction, .Class = 3});
    const QByteArray rest = "\t0\t3\t10\t1\t0\t1\t1\t1\t50\t50\t0\t\t\t\t\t\r\n";
    const QByteArray expected =
        "# Unit types\r\n"
        "# ID\tShort Name\tFull Name\tIcon\tFaction\tCost\tClass\tMax Number\tHit Points\tType of Movement\tMovement\t"
        "Spotting\tInitiative\tMelee Accuracy\tRanged Accuracy\tDefense\tWeapon 1\tWeapon 2\tWeapon 3\tWeapon 4\t"
        "Traits\r\n"
        "a\tS\tL\tI\t1\t2\t0\t4\t5\t6\t7\t8\t9\t10\t11\t12\t\tgun\t\t\tcamo Flyer\r\n#\r\n" +
        ("b\t\t\t\t1" + rest).repeated(2) + "#\r\n#\r\nb\t\t\t\t2" + rest;
    ASSERT_TRUE(Succeeded(g_UnitTypes.Save()));
    EXPECT_EQ(ReadBytes(path), expected);

    // A line starting with # would be read back as a comment, so the save is refused. Records are
    // counted from 1, which makes this the fifth.
    g_UnitTypes.Append({.ID = "#c"});
    EXPECT_TRUE(g_UnitTypes.Save().Reason().contains("Record 5"));
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(UnitTypeTable, RefusesToSaveAWeaponThatTheFileCouldNotNameAgain) {
    const QString path = WriteFile("Data/unittypes.kxdat", "old");
    const SWeaponType& first = g_Weapons.Append({.ID = "gun"});
    // Once trimmed, this ID equals that of the first weapon, and a lookup on loading would find
    // the first instead.
    const SWeaponType& twin = g_Weapons.Append({.ID = " gun\t"});
    const SWeaponType& nameless = g_Weapons.Append({.ShortName = "Nameless"});
    const SWeaponType lost{.ID = "lost"};
    SUnitType& type = g_UnitTypes.Append({.ID = "a", .ShortName = "Scout"});
    // The refused cases come first because they expect the old file, which a successful save
    // overwrites. A weapon outside the table is accepted, since its ID clashes with no other.
    const std::pair<const SWeaponType*, const char*> cases[] = {{&twin, "in slot 2 whose ID \"gun\" another"},
                                                                {&nameless, "without an ID in slot 2"},
                                                                {&first, nullptr},
                                                                {&lost, nullptr}};
    for (const auto& [weapon, problem] : cases) {
        type.Weapons[1] = weapon;
        const CStatus status = g_UnitTypes.Save();
        if (problem) {
            EXPECT_TRUE(status.Reason().contains("Record 1 (\"Scout\") has a weapon "))
                << status.Reason().toStdString();
            EXPECT_TRUE(status.Reason().contains(problem)) << status.Reason().toStdString();
            EXPECT_EQ(ReadBytes(path), "old");
        } else {
            EXPECT_TRUE(Succeeded(status));
        }
    }
}
