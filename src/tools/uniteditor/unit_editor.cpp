/*
 * Routes the page's events to three tabs: weapons, unit types and combat. Commands are matched by
 * parts of their names, and expanding or collapsing a panel is told by its "panel" attribute. What
 * was typed goes into a table when its panel collapses or the dialog is confirmed, while files are
 * written only by the save commands. A panel is filled again when it expands, so it shows what the
 * other panels have changed.
 */
#include "tools/uniteditor/unit_editor.h"

#include "core/string_table.h"
#include "htmlui/option_lists.h"

namespace {

constexpr const char* WeaponsPanel = "panel-id1";
constexpr const char* UnitTypesPanel = "panel-id2";
constexpr const char* CombatPanel = "panel-id3";
constexpr const char* LogPanel = "panel-id4";

// Choices that a page may list itself. Those that it leaves empty get the editor's classes or the game's factions.
constexpr struct {
    const char* Id;
    void (*Fill)(const CElement&, EBlankRow);
    EBlankRow Blank;
} Choices[] = {
    {"UnitClass", FillUnitClassOptions, EBlankRow::Without},
    {"UnitFaction", FillFactionOptions, EBlankRow::Without},
    {"MegaTestClass1", FillUnitClassOptions, EBlankRow::With},
    {"MegaTestClass2", FillUnitClassOptions, EBlankRow::With},
    {"MegaTestFaction1", FillFactionOptions, EBlankRow::With},
    {"MegaTestFaction2", FillFactionOptions, EBlankRow::With},
};

QString PanelOf(const CElement& tab) {
    return tab.Attribute("panel").value_or(QString());
}

} // namespace

CUnitEditor::CUnitEditor() : CTkHTMLInputDialog({"Unit Editor", "editor_uniteditor.htm", {800, 600}}) {
    setWindowTitle(g_StringTable.Lookup("Unit Editor"));
}

void CUnitEditor::OnInitPage() {
    // A list that already holds an option is left alone, so the page's own choices win over these.
    for (const auto& choice : Choices)
        if (const CElement list = Element(choice.Id); !list.SelectFirst("option"))
            choice.Fill(list, choice.Blank);
    m_Weapons.Init();
    m_UnitTypes.Init();
    m_Weapons.ShowSelected();
}

void CUnitEditor::OnOK() {
    // Both tabs are stored before the base handles OK, since the typed values are still only on
    // the page.
    m_Weapons.Store();
    m_UnitTypes.Store();
    CTkHTMLInputDialog::OnOK();
}

void CUnitEditor::OnCommand(const CElement& button) {
    // Lower case here lets the names below match whatever the page's spelling, so they must be
    // written in lower case too.
    const QString name = GetElementCommandName(button).toLower();
    // The weapon commands are a chain of their own, so a name that holds one is also tried on the others.
    m_Weapons.RunListCommand(name);
    if (m_UnitTypes.RunListCommand(name))
        return;
    if (name.contains("fight"))
        m_Combat.OnFight();
    else if (name.contains("runmegatest"))
        m_Combat.OnRunMegaTest();
    else if (name.contains("saveweapons"))
        m_Weapons.Save();
    else if (name.contains("saveunittypes"))
        m_UnitTypes.Save();
    else
        CTkHTMLInputDialog::OnCommand(button);
}

void CUnitEditor::OnSelectionChanged(const CElement& option) {
    m_Weapons.OnSelectionChanged(option);
    m_UnitTypes.OnSelectionChanged(option);
}

void CUnitEditor::OnElementExpanded(const CElement& tab) {
    const QString panel = PanelOf(tab);
    if (panel == WeaponsPanel) {
        m_Weapons.ShowSelected();
    } else if (panel == UnitTypesPanel) {
        // The slot lists are refilled first: weapons may have been added, removed or renamed
        // meanwhile, and ShowSelected can only pick a row that the list has.
        m_UnitTypes.FillWeaponSlots();
        m_UnitTypes.ShowSelected();
    } else if (panel == CombatPanel) {
        m_Combat.FillLists();
    } else if (panel == LogPanel) {
        m_Combat.ShowSelectedLog();
    }
}

bool CUnitEditor::OnBehaviorEvent(const SPageEvent& event) {
    // One phase is enough; without this test a collapse seen in several phases would store the
    // record several times. The event still goes on to the base.
    if (event.Kind == EPageEvent::ElementCollapsed && event.Phase == EEventPhase::Bubbling)
        OnElementCollapsed(event.Target);
    return CTkHTMLInputDialog::OnBehaviorEvent(event);
}

void CUnitEditor::OnElementCollapsed(const CElement& tab) {
    if (PanelOf(tab) == WeaponsPanel)
        m_Weapons.Store();
    else if (PanelOf(tab) == UnitTypesPanel)
        m_UnitTypes.Store();
}
