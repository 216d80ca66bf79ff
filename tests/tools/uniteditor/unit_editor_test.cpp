/*
 * These tests run the unit editor's page on two small tables and check both the global tables in
 * memory and the files on disk, which change at different moments. Leaving a row stores its fields
 * in memory, a save button also writes the file, and Reload brings the memory back to what the
 * files hold. Edit opens the window with a step to perform, while Open and Choose change tab and
 * row within it. Tests that go through several cases call Reload before each one, because the
 * tables are shared globals.
 */
#include "core/data_paths.h"
#include "core/log.h"
#include "gamedata/terrain_table.h"
#include "gamedata/unit_type_table.h"
#include "mapview/edit_layer_list.h"
#include "mapview/view_options.h"
#include "tests/dialogs/sample_page_test.h"

#include <QAbstractItemView>
#include <QDir>
#include <QTabBar>

using testing::ElementsAre;

namespace {

// The values are tab positions, passed by Open straight to the tab bar, so their order must match
// the page's.
enum ETab { Weapons, UnitTypes, CombatTests, CombatLog };

// The sample's page on small tables, in a game folder of the test's own.
class UnitEditor : public CSamplePageTest {
protected:
    UnitEditor() {
        g_GameFolder = PathOf("");
        for (const QString name : {"UI/editor_uniteditor.htm", "UI/editor.css"})
            WriteFile(name, ReadBytes(SAMPLE_GAME "/" + name));
        WriteFile("Data/weapons.kxdat", "a\tA\t\t1\t2\t90\t0\t500\t0\t1\nb\tB\nc\tC\n");
        WriteFile("Data/unittypes.kxdat", "x\tX\t<b>Ex\t\t0\t9\t1\t4\t2\t0\t1\t1\t5\t50\t100\t0\ta\tc\n"
                                          "y\tY\tWye\t\t1\t9\t7\t3\t2\t0\t1\t1\t1\t50\t50\t0\t\t\t\t\tsupport\n");
        Reload();
    }

    void Reload() const {
        // Weapons go first: the unit types name them by ID in the file but hold pointers to them
        // in memory.
        EXPECT_TRUE(Succeeded(g_Weapons.Load(PathOf("Data/weapons.kxdat"))));
        EXPECT_TRUE(Succeeded(g_UnitTypes.Load(PathOf("Data/unittypes.kxdat"))));
    }

    void Edit(const std::function<void(const CPageUser&)>& step) {
        WillUsePage(m_User, step);
        Run(ECommand::UnitEditor);
    }
};

void Open(const CPageUser& page, ETab tab) {
    page.Window().findChild<QTabBar*>()->setCurrentIndex(tab);
}

void Choose(const CPageUser& page, const QString& id, int row) {
    auto* list = qobject_cast<QAbstractItemView*>(page[id].Widget());
    // Changes the current row without a mouse click, which is enough for the page to store the row
    // being left and show the new one.
    list->setCurrentIndex(list->model()->index(row, 0));
}

TEST_F(UnitEditor, EveryPanelIsWellMade) {
    Edit([](const CPageUser& page) {
        ExpectWellMade(page);
        // The weapons tab is open from the start, so ExpectWellMade has already seen it.
        for (const ETab tab : {UnitTypes, CombatTests, CombatLog}) {
            Open(page, tab);
            const QSize needed = page.Window().Page().minimumSizeHint();
            // Bounding the needed size by the window's changes it if either dimension is too
            // large, so equality means that the whole panel fits.
            EXPECT_EQ(needed.boundedTo(page.Window().size()), needed) << tab;
        }
    });
}

TEST_F(UnitEditor, ListCommandsActOnTheSelectedRow) {
    // A new weapon goes in before the selected row, or before the last one if none is selected.
    // Deleting the last row selects the one above it. A move past either end does nothing, and
    // neither do moves or deletes without a selection. Once the list is empty, the fields go on
    // showing the weapon deleted last, hence "C" in the fourth case.
    const struct {
        int Row;
        QStringList Commands;
        QString List;
        QString Shown;
    } cases[] = {
        {1, {"add"}, "A,New Weapon,B,C", "New Weapon"},
        {-1, {"add"}, "A,B,New Weapon,C", "New Weapon"},
        {2, {"delete"}, "A,B", "B"},
        {0, {"delete", "delete", "delete", "delete"}, "", "C"},
        {0, {"delete", "delete", "delete", "add"}, "New Weapon", "New Weapon"},
        {1, {"up", "up"}, "B,A,C", "B"},
        {1, {"down", "down"}, "A,C,B", "B"},
        {-1, {"down", "up", "delete"}, "A,B,C", "A"},
    };
    for (const auto& test : cases) {
        Reload();
        Edit([&](const CPageUser& page) {
            test.Row < 0 ? page["WeaponList"].SetValue(-1) : Choose(page, "WeaponList", test.Row);
            for (const QString& command : test.Commands)
                page.Click(command + "weapon");
            EXPECT_EQ(page.Rows("WeaponList").join(','), test.List);
            EXPECT_EQ(page["WeaponShortName"].InnerText(), test.Shown) << test.List.toStdString();
        });
    }
}

TEST_F(UnitEditor, LeavingARowStoresItAndCancelDropsOnlyTheRowShown) {
    Edit([](const CPageUser& page) {
        page.Enter({{"WeaponAccuracy", {}}, {"WeaponMinRange", -7}, {"WeaponLongName", " long "}});
        // Choosing another row stores the first weapon. Below, opening the unit types tab stores
        // the second one in the same way, which is why its ammo survives the cancel.
        Choose(page, "WeaponList", 1);
        page.Enter({{"WeaponAmmo", 3}});
        Open(page, UnitTypes);
        page.Enter({{"UnitMaxNumber", {}}});
        page.Pick("UnitClass", "Titan");
        page.Pick("UnitFaction", "Tuk Clans");
        Choose(page, "UnitList", 1);
        page.Enter({{"UnitDefense", 44}});
        page.Click("cmd_cancel");
    });
    const SWeaponType& weapon = *g_Weapons.GetAt(0);
    // An emptied accuracy is stored as 100, while a negative range and the spaces around a name
    // are kept as typed.
    EXPECT_EQ(std::tie(weapon.Accuracy, weapon.MinRange, weapon.LongName), std::tuple(100, -7, QString(" long ")));
    EXPECT_EQ(g_Weapons.GetAt(1)->Ammo, 3);
    const SUnitType& type = *g_UnitTypes.GetAt(0);
    // The emptied number becomes 0 and the picks become their indexes, 12 and 1. The cost wasn't
    // touched and keeps the 9 from the file.
    EXPECT_THAT((std::array{type.MaxNumber, type.Class, type.Faction, type.Cost}), ElementsAre(0, 12, 1, 9));
    EXPECT_EQ(g_UnitTypes.GetAt(1)->Defense, 0);
}

TEST_F(UnitEditor, WhatIsTypedAfterASaveIsSavedAgainOrStoredByOk) {
    Edit([](const CPageUser& page) {
        page.Click("saveweapons");
        page.Enter({{"WeaponShots", 6}});
        page.Click("saveweapons");
        Open(page, UnitTypes);
        page.Enter({{"UnitSpotting", 7}});
        page.Click("saveunittypes");
        // Typed after the last save, so OK puts 8 in memory only. Reading the file again gives
        // back 7.
        page.Enter({{"UnitSpotting", 8}});
        page.Confirm();
    });
    EXPECT_EQ(g_UnitTypes.GetAt(0)->Spotting, 8);
    Reload();
    EXPECT_EQ(g_Weapons.GetAt(0)->Shots, 6);
    EXPECT_EQ(g_UnitTypes.GetAt(0)->Spotting, 7);
    EXPECT_THAT(m_User.Messages, testing::IsEmpty());
}

// X holds the weapons a and c, which the unit-type file names by their IDs.
TEST_F(UnitEditor, ASaveThatWouldLoseARecordOrSwitchAWeaponIsReportedAndTheFileKept) {
    // The first case saves a weapon without an ID. The second blanks the ID of weapon a, which X
    // holds in slot 1. The third gives weapon c, in X's slot 2, an ID that differs from a's only
    // by its quotes.
    const struct {
        int Row; // of the weapon that gets the ID; -1 for a new one
        QString Id;
        QString Table;
        QStringList Named;
    } cases[] = {
        {-1, "", "weapons", {"New Weapon"}},
        {0, " ", "unittypes", {"\"X\"", "slot 1"}},
        {2, "\"a\"", "unittypes", {"\"X\"", "slot 2"}},
    };
    for (const auto& test : cases) {
        Reload();
        m_User.Messages.clear();
        const QString file = PathOf("Data/" + test.Table + ".kxdat");
        const QByteArray before = ReadBytes(file);
        Edit([&](const CPageUser& page) {
            test.Row < 0 ? page.Click("addweapon") : Choose(page, "WeaponList", test.Row);
            page.Enter({{"WeaponID", test.Id}});
            // Opening the other tab stores the edited ID before the unit types are saved. The
            // message must then name the type and the slot concerned.
            Open(page, test.Table == "weapons" ? Weapons : UnitTypes);
            page.Click("save" + test.Table);
        });
        ASSERT_EQ(m_User.Messages.size(), 1) << test.Table.toStdString();
        for (const QString& name : test.Named)
            EXPECT_TRUE(m_User.Messages[0].contains(name)) << m_User.Messages[0].toStdString();
        EXPECT_EQ(ReadBytes(file), before);
    }
}

TEST_F(UnitEditor, SlotsFollowTheWeaponItselfAndLoseADeletedOneWhenStored) {
    // Taken before the window opens, to compare the slot by pointer later.
    const SWeaponType* last = g_Weapons.GetAt(2);
    Edit([](const CPageUser& page) {
        page.Click("deleteweapon");
        // The deletion has moved the selection to B, which now shares the ID "c" with the weapon
        // in X's second slot. A lookup by ID could confuse the two.
        page.Enter({{"WeaponID", "c"}});
        Open(page, UnitTypes);
        // Until the unit type is stored, its slot still points to the deleted weapon, which
        // therefore has to stay alive while the window is open.
        EXPECT_EQ(g_UnitTypes.GetAt(0)->Weapons[0]->ID, "a");
        page.Confirm();
    });
    EXPECT_THAT(g_UnitTypes.GetAt(0)->Weapons, ElementsAre(nullptr, last, nullptr, nullptr));
}

TEST_F(UnitEditor, ThePaletteLosesADeletedTypeAndTheDocumentStaysUnmodified) {
    // The item count checked below is that of the current layer, so a units layer must be current.
    // Both filters are turned off so that they can't hide a type from the count.
    for (int layer = 0; layer < g_EditLayers.GetCount(); ++layer)
        if (g_EditLayers.GetLayer(layer).GetKind() == ELayerKind::Units)
            g_EditLayers.SetCurrentLayer(layer);
    g_UnitFilter.IconsOnly = g_UnitFilter.ScenarioFactionsOnly = false;
    Edit([](const CPageUser& page) {
        Open(page, UnitTypes);
        page.Click("deleteunit");
    });
    EXPECT_EQ(g_EditLayers.GetCurrentLayer().GetItemCount(), 1);
    EXPECT_FALSE(View().Modified);
}

TEST_F(UnitEditor, AFightListsItsRunsAndShowsTheChosenLog) {
    Edit([this](const CPageUser& page) {
        Open(page, CombatTests);
        page.Click("fight");
        EXPECT_THAT(m_User.Messages, ElementsAre("You must select attacker and defender."));
        // Past its first row, the third unit's list offers only Y, the type marked "support" in
        // the table.
        EXPECT_EQ(page.Rows("Unit3").mid(1), QStringList{"Y"});
        for (const char* terrain : {"Unit1Terrain", "Unit2Terrain", "Unit3Terrain"})
            EXPECT_EQ(page.Rows(terrain).size(), CountOf(g_TerrainTypes)) << terrain;
        page.Pick("Unit1", "X");
        page.Pick("Unit2", "Y");
        page.Enter({{"Unit1Strength", 2}});
        page.Click("fight");
        // Fatal, since the next check reads row 0. In a lambda it leaves only the lambda, and the
        // test goes on after Edit.
        ASSERT_EQ(page.Rows("TestResults").size(), 101);
        EXPECT_TRUE(page.Rows("TestResults")[0].endsWith("2(4)"));

        Open(page, CombatLog);
        // The type's long name begins with markup, which has to appear in the log as plain text.
        EXPECT_TRUE(page["CombatLog"].InnerText().contains("<b>Ex shoots Wye"));
        EXPECT_FALSE(page["CombatLog"].InnerText().contains("Dice roll"));
        Open(page, CombatTests);
        // The log shown so far has the shots but no dice rolls. Those appear once one of the later
        // rows is chosen.
        Choose(page, "TestResults", 5);
        Open(page, CombatLog);
        EXPECT_TRUE(page["CombatLog"].InnerText().contains("Dice roll"));

        Open(page, CombatTests);
        // A strength this large must be refused with a message, the second one in this test, and
        // the earlier results must be cleared.
        page.Enter({{"Unit1Strength", INT32_MAX}});
        page.Click("fight");
        EXPECT_EQ(m_User.Messages.size(), 2);
        EXPECT_THAT(page.Rows("TestResults"), testing::IsEmpty());
    });
}

TEST_F(UnitEditor, TheClassReportIsOpenedOnlyIfItWasWritten) {
    const QString path = PrepareLogFolderFile("megatest.htm");
    Edit([&](const CPageUser& page) {
        Open(page, CombatTests);
        page.Pick("MegaTestClass1", "Infantry");
        page.Pick("MegaTestFaction2", "Tuk Clans");
        page.Click("runmegatest");
        // The picks apply to different sides: the class chooses the types that head the rows, the
        // faction those that head the columns. Y is thus the only column and X heads the first
        // row.
        EXPECT_TRUE(ReadBytes(path).startsWith("<table><tr><th>&nbsp;</th><th>Y</th></tr><tr><th>X</th><td"));
        // A folder with the report's name makes the next attempt to write it fail. The file has to
        // go first, as mkdir can't replace it.
        ASSERT_TRUE(QFile::remove(path) && QDir().mkdir(path));
        page.Click("runmegatest");
        // Removes the folder again, so that it doesn't block the report in a later run.
        QDir().rmdir(path);
    });
    // Two runs but one opened report and one message: the failed run reports its error and opens
    // nothing.
    EXPECT_THAT(m_User.Opened, ElementsAre(QUrl::fromLocalFile(path)));
    EXPECT_EQ(m_User.Messages.size(), 1);
}

} // namespace
