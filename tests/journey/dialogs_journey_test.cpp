#include "tests/journey/journey.h"

namespace {

void PressIn(const CEditorDriver& editor, const QString& title, const QString& keys) {
    editor.WaitForWindow(title);
    editor.Press(keys);
}

QString Tabs(int count) {
    return QString("Tab ").repeated(count);
}

// For a dialog whose first field has the focus, and whose OK button follows its last.
void FillInAndConfirm(const CEditorDriver& editor, const QString& title, const QStringList& texts) {
    editor.WaitForWindow(title);
    editor.Type(texts.join('\t'));
    editor.Press("Tab space");
}

// Through the scenario's parameters, a new script and its trigger.
void AddATagConditionToANewScript(const CEditorDriver& editor) {
    editor.Menu('e', 'p');
    PressIn(editor, "Scenario Parameters", "shift+Tab Right Right Right Tab space"); // Scripts, Add
    PressIn(editor, "Script", "shift+Tab space");                                    // edit the trigger
    PressIn(editor, "Trigger", Tabs(5) + "space");                                   // Tag
}

TEST_F(Journey, AddsAScriptThroughItsNestedWindows) {
    const QString map = StartOnGrass();
    AddATagConditionToANewScript(m_Editor);
    FillInAndConfirm(m_Editor, "Tag Condition", {"ford_taken"});
    PressIn(m_Editor, "Trigger", Tabs(2) + "space");               // OK
    PressIn(m_Editor, "Script", "Tab Down " + Tabs(10) + "space"); // Instantly, Prestige
    FillInAndConfirm(m_Editor, "Prestige Action", {"70", "30"});
    PressIn(m_Editor, "Script", Tabs(7) + "space");              // OK
    PressIn(m_Editor, "Scenario Parameters", Tabs(5) + "space"); // OK

    SScnTagCondition condition;
    condition.Tag = "ford_taken";
    SScnPointsAction action;
    action.Axis = 70, action.Allied = 30;
    const std::vector<SScnScript> expected = {{.Trigger = {condition}, .Actions = {action}, .RunAt = 1}};
    EXPECT_TRUE(SaveAndExit(map).Scripts == expected);
}

TEST_F(Journey, EveryKindOfWindowIsCancelledByItsCloseBox) {
    const QString map = StartOnGrass();
    AddATagConditionToANewScript(m_Editor);
    PressIn(m_Editor, "Tag Condition", "x");
    for (const char* title : {"Tag Condition", "Trigger", "Script", "Scenario Parameters"}) {
        m_Editor.WaitForWindow(title);
        m_Editor.CloseActiveWindow();
    }
    m_Editor.WaitForFrame(map);

    for (const auto& [keys, title] :
         {std::pair{"alt+e Up Up Return", "Unit Editor"}, std::pair{"alt+e Up Return", "Effects Editor"}}) {
        m_Editor.Press(keys);
        m_Editor.WaitForWindow(title);
        m_Editor.CloseActiveWindow();
        m_Editor.WaitForFrame(map);
    }

    m_Editor.Press("ctrl+5");
    m_Editor.ClickHex({2, 1});
    m_Editor.ClickHex({4, 2}); // or the next click on the first unit would be a double click
    m_Editor.WaitForFrame(map + " *");
    m_Editor.Press("ctrl+s");
    m_Editor.WaitForFrame(map);
    m_Editor.ShiftClickHex({2, 1});
    PressIn(m_Editor, "Unit Parameters", "N " + Tabs(11) + "space"); // a name, Edit heroes
    PressIn(m_Editor, "Heroes", "M");
    for (const char* title : {"Heroes", "Unit Parameters"}) {
        m_Editor.WaitForWindow(title);
        m_Editor.CloseActiveWindow();
    }
    m_Editor.WaitForFrame(map);
    m_Editor.Menu('f', 'x');
    ASSERT_EQ(m_Editor.WaitForExit(), 0);

    const CScenario saved = Loaded(map);
    EXPECT_TRUE(saved.Scripts.empty());
    const TClonePtr<SScnUnit> unit = saved.GetHex({2, 1}).Units[0];
    ASSERT_TRUE(unit);
    EXPECT_TRUE(unit->Name.isEmpty() && unit->Heroes.empty());
}

TEST_F(Journey, EditsAUnitAndGivesItAHero) {
    const QString map = StartOnGrass();
    m_Editor.Press("ctrl+5");
    m_Editor.ClickHex({2, 1});
    m_Editor.ClickHex({4, 2}); // or the next click on the first unit would be a double click
    m_Editor.WaitForFrame(map + " *");
    m_Editor.Press("ctrl+s");
    m_Editor.WaitForFrame(map); // so that it is the screen that marks the map as modified again
    m_Editor.ShiftClickHex({2, 1});
    m_Editor.WaitForWindow("Unit Parameters");
    m_Editor.Type("Ford Watch");
    m_Editor.Press(Tabs(11) + "space"); // Edit heroes
    m_Editor.WaitForWindow("Heroes");
    m_Editor.Type("Maud Ferrier\tmaud.png\t2");
    m_Editor.Press("shift+Tab shift+Tab shift+Tab shift+Tab space");     // OK
    PressIn(m_Editor, "Unit Parameters", "Tab 7 " + Tabs(10) + "space"); // Strength, OK

    const TClonePtr<SScnUnit> unit = SaveAndExit(map).GetHex({2, 1}).Units[0];
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->Name, "Ford Watch");
    EXPECT_EQ(unit->Strength, 7);
    EXPECT_TRUE(unit->Heroes == (SScnHeroList{{"Maud Ferrier", "maud.png", 2}}));
}

} // namespace
