/*
 * Reads the fields of the page into a setup, has it fought, and puts the outcome back on the page
 * or into a report file. OnFight keeps its rows in m_FightResults, and ShowSelectedLog later takes
 * the log of the selected row from there, so the list on the page and the vector must always
 * change together. A refused test ends in an error message built from its status.
 */
#include "tools/uniteditor/combat_tab.h"

#include "core/string_table.h"
#include "dialogs/report_file.h"
#include "htmlui/option_lists.h"
#include "platform/user_prompts.h"
#include "tools/combat/class_test.h"
#include "tools/combat/combat_sim.h"

namespace {

constexpr int32_t NoUnitType = -1;

int32_t NumberIn(const CFieldBinder& page, const QString& id, int32_t fallback = 0) {
    return ToInteger(page.Element(id).Value()).value_or(fallback);
}

void RefillCombatant(const CFieldBinder& page, const QString& id, std::optional<EUnitTrait> trait = std::nullopt) {
    // The choice has to be read before the options are replaced, as it is set again afterwards.
    const int32_t chosen = NumberIn(page, id, NoUnitType);
    FillUnitTypeOptions(page.Element(id), EBlankRow::With, trait);
    page.Element(id).SetValue(chosen);
    FillTerrainOptions(page.Element(id + "Terrain"), EBlankRow::Without);
}

SCombatUnit ReadCombatant(const CFieldBinder& page, const QString& id) {
    const SUnitType* type = g_UnitTypes.GetAt(NumberIn(page, id, NoUnitType));
    // With no unit chosen the result has no type, which callers take as "no such combatant".
    if (!type)
        return {};
    return {.Type = type,
            .Strength = NumberIn(page, id + "Strength", type->MaxNumber),
            .HitPoints = type->HitPoints,
            .Experience = NumberIn(page, id + "Exp"),
            .Morale = NumberIn(page, id + "Morale")};
}

// The fallbacks for the two ranges repeat the defaults of SFightSetup and should change together
// with them.
SFightSetup ReadFightSetup(const CFieldBinder& page) {
    return {.Attacker = ReadCombatant(page, "Unit1"),
            .Defender = ReadCombatant(page, "Unit2"),
            .Supporter = ReadCombatant(page, "Unit3"),
            .AttackerTerrain = NumberIn(page, "Unit1Terrain"),
            .DefenderTerrain = NumberIn(page, "Unit2Terrain"),
            .Range = NumberIn(page, "TestRange", 1),
            .DefensiveFireRange = NumberIn(page, "TestDefFireRange", 2),
            .Assault = NumberIn(page, "Assault") != 0};
}

// `number` completes the ids, so "1" reads MegaTestClass1 and MegaTestFaction1. A field without a
// number sets no limit.
SUnitTypeSelection ReadSelection(const CFieldBinder& page, const QString& number) {
    return {.Class = NumberIn(page, "MegaTestClass" + number, SUnitTypeSelection::Any),
            .Faction = NumberIn(page, "MegaTestFaction" + number, SUnitTypeSelection::Any)};
}

SClassTestSetup ReadClassTestSetup(const CFieldBinder& page) {
    return {.Attackers = ReadSelection(page, "1"),
            .Defenders = ReadSelection(page, "2"),
            .Range = NumberIn(page, "MegaTestRange", 1),
            .Assault = NumberIn(page, "MegaTestAssault") != 0};
}

// Every refusal text receives the attacker, the defender and the shot limit in this order, so a
// new text has to work with these three.
void ShowRefusal(QWidget* owner, const SCombatStatus& status) {
    ShowError(owner, g_StringTable.Format(status.RefusalKey, status.Attacker, status.Defender, CCombatSim::MaxShots));
}

} // namespace

void CCombatTab::FillLists() const {
    RefillCombatant(Fields(), "Unit1");
    RefillCombatant(Fields(), "Unit2");
    RefillCombatant(Fields(), "Unit3", EUnitTrait::Support);
}

void CCombatTab::OnFight() {
    const SFightSetup setup = ReadFightSetup(Fields());
    // RunFightTest needs both types, so this check comes first and leaves the earlier results
    // alone. A supporter is optional.
    if (!setup.Attacker.Type || !setup.Defender.Type)
        return ShowError(m_Page.window(), g_StringTable.Lookup("IDS_UED_SELECT_COMBATANTS"));
    const SCombatStatus status = RunFightTest(setup, g_TerrainTypes, CombatDice(), m_FightResults);
    // A refused fight leaves no rows, so this also clears older results from the page before the
    // message appears. Otherwise row 0, the prediction, is selected.
    m_Page.SetInnerHTMLByID("TestResults", FightResultsMarkup(m_FightResults));
    m_Page.GetElementByID("TestResults").SetValue(0);
    if (!status)
        ShowRefusal(m_Page.window(), status);
}

void CCombatTab::OnRunMegaTest() const {
    QWidget& owner = *m_Page.window();
    QByteArray report;
    const SCombatStatus status = RunClassTest(ReadClassTestSetup(Fields()), g_UnitTypes, g_TerrainTypes, report);
    // The report is written and opened only after a complete test.
    if (!status)
        return ShowRefusal(&owner, status);
    OpenReport(owner, WriteReport(owner, "megatest.htm", report));
}

void CCombatTab::ShowSelectedLog() const {
    // The row is checked against the number of stored results, so without a valid selection the
    // log on the page stays as it is.
    if (const auto row = m_Page.SelectedRow("TestResults", m_FightResults.size()))
        m_Page.SetInnerHTMLByID("CombatLog", CombatLogMarkup(m_FightResults[*row].LogText));
}
