/*
 * Drives the scenario, trigger, script and unit dialogs as a user would, then compares the
 * scenario that is left with an expected one. A step is queued before the command or click that
 * opens its window, so nested windows are written as nested steps. The tests share g_Scenario and
 * the view's Modified flag. One sends odd values through the dialogs and expects them back
 * unchanged; the others check Enter, cancelling, list selection and the clean-up of a unit's
 * heroes.
 */
#include "mapview/edit_layer_list.h"
#include "tests/dialogs/sample_page_test.h"

#include <QTest>

namespace {

using namespace testing;

class Screens : public CSamplePageTest {
protected:
    using Step = std::function<void(const CPageUser&)>;

    // Works the next window and confirms it.
    void Will(const Step& step = [](const CPageUser&) {}) {
        // The step is copied into the queued function because Will returns before the window
        // opens, when a temporary passed by the caller may be gone. The page is checked after the
        // step, so that what was entered counts too.
        WillUsePage(m_User, [step](const CPageUser& page) {
            step(page);
            ExpectWellMade(page);
            page.Confirm();
        });
    }

    // Clicks a button, and works the window that it opens.
    void Open(
        const CPageUser& page, const QString& button, const Step& step = [](const CPageUser&) {}) {
        Will(step);
        page.Click(button);
    }

    void OpenEveryRow(const CPageUser& page, const QString& list, const QString& button, const Step& step) {
        for (int32_t row = 0; row < page.Rows(list).size(); ++row) {
            page.Enter({{list, row}});
            Open(page, button, step);
        }
    }

    void EditUnit(const Step& step) {
        Will(step);
        g_EditLayers.SetCurrentLayer(14);
        Click({0, 0}, Qt::ShiftModifier);
    }

    static TClonePtr<SScnUnit>& Unit() { return g_Scenario.Hexes[0].Units[0]; }
};

// The current scenario, filled with values that are awkward for a dialog, such as a negative turn
// count, line breaks in a name and sides beyond the second.
CScenario OddScenario() {
    CScenario scenario = g_Scenario;
    scenario.Header = {
        .Name = " two\r\nlines\t", .Description = "a\r\nb\xC2\xA0", .TileSet = 9, .Turns = -3, .Season = 77};
    scenario.Sides[1].Attacker = 1;
    scenario.Sides[0].UnitOrientation = scenario.Sides[0].Control = 99;
    scenario.Factions = {{0, 1}, {3, 0}};

    SScnMapCondition map;
    map.What = 40, map.Where = 2, map.Comparision = -1, map.ExtraValue = 5, map.UnitClass = 15, map.UnitAux = 6;
    SScnTagCondition tag;
    // The tag closes the option and cell around it, opens a link and holds an entity, so it
    // survives only if the page escapes it.
    tag.Tag = R"(</option></td><a href="x">&lt;)";
    for (int32_t i = 0; i < 7; ++i)
        scenario.Outcomes.push_back({.Name = "end", .ExtraValue = i, .Winner = i, .Trigger = {map, tag}});

    SScnAiAction ai;
    ai.UnitSide = 4, ai.UnitBranch = 2, ai.Where = 2, ai.AIBehavior = 50, ai.AIZone = 40;
    SScnParamAction param;
    param.Param = 500, param.Action = -4;
    SScnTagAction setTag;
    setTag.Action = 3, setTag.Tag = tag.Tag;
    SScnHexAction hex;
    hex.Zone = 70, hex.HexX = 5, hex.SetFlag = 1, hex.Flag = 90, hex.SpecialMask = 0x13, hex.SpecialValues = 0x02;
    // 40 tiles are more than the 32 bits of the mask, and 0x2FFF sets bits 0 to 11 and 13 but not
    // 12.
    hex.Tiles.assign(40, 3), hex.TileMask = ~0U, hex.Features.assign(14, 1), hex.FeatureMask = 0x2FFF;
    scenario.Scripts = {{.Trigger = {tag}, .Actions = {ai, param, setTag, hex}, .RunAt = 12}};

    SScnUnit unit{.Type = "gone",
                  .OrganicTransport = "tuk_ram",
                  .Side = 5,
                  .AIBehavior = 33,
                  .RandZone = 64,
                  .IconOrientation = 3,
                  .Trigger = {map}};
    unit.Heroes.assign(5, {.Name = "Ysolde", .Image = "y.png", .Range = -1});
    scenario.Hexes[0].Units[0] = unit;
    return scenario;
}

TEST_F(Screens, OddValuesSurviveOkInEveryDialog) {
    const CScenario odd = g_Scenario = OddScenario();
    const Step confirm = [](const CPageUser&) {};
    const Step trigger = [&](const CPageUser& page) { OpenEveryRow(page, "ConditionsList", "Edit", confirm); };
    Will([&](const CPageUser& page) {
        Open(page, "edittrigger4", [&](const CPageUser& conditions) {
            // Entry 1 of the trigger is the tag condition, so its markup has to appear in the row
            // as plain text.
            EXPECT_EQ(conditions.Rows("ConditionsList").value(1), odd.Outcomes[4].Trigger[1]->Describe());
            trigger(conditions);
        });
        // A link in the list would mean that the tag's text was taken as markup.
        EXPECT_FALSE(page["ScriptsList"].SelectFirst("a"));
        OpenEveryRow(page, "ScriptsList", "editscript", [&](const CPageUser& script) {
            EXPECT_EQ(script.Rows("ActionsList").value(2), odd.Scripts[0].Actions[2]->Describe());
            Open(script, "edittrigger", trigger);
            OpenEveryRow(script, "ActionsList", "editaction", confirm);
        });
    });
    Run(ECommand::ScenarioParams);
    EditUnit([&](const CPageUser& page) {
        Open(page, "edittrigger", trigger);
        Open(page, "editheroes");
    });
    // The windows were confirmed without an edit, so neither a value nor the Modified flag may
    // change.
    EXPECT_TRUE(g_Scenario == odd);
    EXPECT_FALSE(View().Modified);
}

// Enter ends a dialog that only offers choices, and does nothing in one that is typed into: neither opens another.
TEST_F(Screens, EnterInAFreshTriggerOrScriptOpensNothing) {
    const auto pressEnter = [](const CPageUser& page, const QString& focused) {
        QWidget* focus = page.Window().focusWidget();
        EXPECT_EQ(focus, page[focused].Widget());
        QTest::keyClick(focus, Qt::Key_Return);
    };
    Will([&](const CPageUser& page) {
        // WillUsePage is used directly because Enter itself ends this window; Will would go on to
        // confirm one already closed.
        WillUsePage(m_User, [&](const CPageUser& trigger) {
            pressEnter(trigger, "ConditionsList");
            EXPECT_FALSE(trigger.Window().isVisible());
        });
        page.Click("edittrigger1");
        Open(page, "addscript", [&](const CPageUser& script) {
            pressEnter(script, "RunAt");
            EXPECT_TRUE(script.Window().isVisible());
        });
    });
    Run(ECommand::ScenarioParams);
}

TEST_F(Screens, TheScenarioTakesWhatWasEnteredOnlyOnOk) {
    g_Scenario.Factions = {{3, 1}, {0, 0}};
    const Step enter = [this](const CPageUser& page) {
        // Field names count sides and factions from one, while the stored indexes start at zero:
        // Side2Points lands in Sides[1].
        page.Enter({{"Name", " Ford "},
                    {"Turns", {}},
                    {"Side2Points", 40},
                    {"Side2MaxExperience", {}},
                    {"Side1Deploy", true},
                    {"Faction1Unused", true},
                    {"Faction2Side1", true},
                    {"Outcome3", "Rout"},
                    {"Winner3", 1},
                    {"Outcome1", "No winner"}});
        Open(page, "edittrigger3", [this](const CPageUser& trigger) { Open(trigger, "AddTime"); });
        EXPECT_EQ(page["Trigger3"].InnerText(), SScnTimeCondition().Describe());
        Open(page, "addscript");
    };
    CScenario expected = g_Scenario;
    // The first pass does not confirm the outer window. The trigger and script windows inside it
    // are confirmed, yet their results must not reach the scenario.
    WillUsePage(m_User, enter);
    Run(ECommand::ScenarioParams);
    EXPECT_TRUE(g_Scenario == expected && !View().Modified);

    Will(enter);
    Run(ECommand::ScenarioParams);
    expected.Header.Name = " Ford ";
    expected.Sides[0].Attacker = expected.Sides[0].Deploy = 1;
    expected.Sides[1].Points = 40;
    // Faction1Unused drops {0, 0}, Faction2Side1 adds {1, 0}, and {3, 1} stays but now comes last.
    expected.Factions = {{1, 0}, {3, 1}};
    // Outcome1 got a name but neither a winner nor a trigger, and is dropped, so Rout is the one
    // outcome left.
    expected.Outcomes = {{.Name = "Rout", .Winner = 1, .Trigger = {SScnTimeCondition()}}};
    expected.Scripts.resize(1);
    EXPECT_TRUE(g_Scenario == expected);
    EXPECT_TRUE(View().Modified);
}

TEST_F(Screens, ListsKeepTheirSelectionOnItsRow) {
    g_Scenario.Scripts = {{.RunCount = 1}, {.RunCount = 2}};
    Will([this](const CPageUser& page) {
        // A row is already selected here: the copy makes three scripts, which is why row 2 can be
        // picked next.
        page.Click("copyscript");
        page.Enter({{"ScriptsList", 2}});
        page.Click("deletescript");
        page.Click("copyscript"); // nothing is selected now
        page.Enter({{"ScriptsList", 1}});
        Open(page, "editscript", [this](const CPageUser& script) {
            for (const char* kind :
                 {"prestige", "weather", "ai", "vh", "message", "center", "tag", "hex", "param", "unit"})
                Open(script, QString("add%1action").arg(kind));
            // This window ends without Confirm, so the add button must leave no action behind.
            WillUsePage(m_User, [](const CPageUser&) {});
            script.Click("addtagaction");
            script.Click("deleteaction");
            script.Click("copyaction");
        });
    });
    Run(ECommand::ScenarioParams);

    ASSERT_EQ(g_Scenario.Scripts.size(), 2U);
    EXPECT_TRUE(g_Scenario.Scripts[0] == SScnScript());
    std::vector<int> types;
    for (const auto& action : g_Scenario.Scripts[1].Actions)
        types.push_back(static_cast<int>(action->Type));
    // Ten actions were added while the first row stayed selected. The delete takes away prestige,
    // row 0 stays selected and now holds weather (7), and the copy doubles that: 7, 7, then ai (2)
    // and the rest in the order they were added.
    EXPECT_THAT(types, ElementsAre(7, 7, 2, 3, 4, 5, 11, 8, 9, 10));
}

TEST_F(Screens, AUnitLosesItsTransportToTheBlankAndKeepsOnlyWholeHeroes) {
    Unit() = SScnUnit{.Type = "warden_levy", .OrganicTransport = "warden_lorry", .Side = 0, .Flag = 0, .Strength = 5};
    Unit()->Heroes = {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}};
    EditUnit([this](const CPageUser& page) {
        page.Pick("Type", "Rangers");
        page.Enter({{"OrganicTransport", -1}, {"Strength", {}}, {"Morale", 80}, {"Unique", true}});
        Open(page, "editheroes", [](const CPageUser& heroes) {
            heroes.Enter({{"Hero1Image", " "}, {"Hero2Name", " B b "}, {"Hero3Attack", 2}});
        });
    });
    // Hero 1 goes because its image is blank, the name of hero 2 is trimmed, and Hero3Attack still
    // means C, counted before the first was removed.
    const SScnHeroList heroes = {{"B b", "b"}, {"C", "c", 2}, {"D", "d"}};
    EXPECT_TRUE(
        *Unit() ==
        (SScnUnit{.Type = "warden_rangers", .Side = 0, .Flag = 0, .Unique = 1, .Morale = 80, .Heroes = heroes}));
    EXPECT_TRUE(View().Modified);
}

} // namespace
