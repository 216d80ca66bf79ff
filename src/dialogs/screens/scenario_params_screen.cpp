/*
 * Edits a scenario's parameters on a copy and writes them back only if the screen is confirmed and
 * something differs. The Bind functions serve both to fill the page and to read it. OnInitPage
 * counts the outcome rows that the page offers, and binding, trigger editing and OnOK all rely on
 * that count. Triggers and scripts are not bound as fields: their buttons change the copy at once
 * through other dialogs.
 */
#include "dialogs/screens/scenario_params_screen.h"

#include "dialogs/conditions/trigger_dialog.h"
#include "dialogs/list_editor.h"
#include "dialogs/screens/scripts_list.h"
#include "dialogs/script_dialog.h"
#include "gamedata/faction_table.h"
#include "htmlui/html_screen.h"
#include "htmlui/option_lists.h"
#include "platform/text_format.h"
#include "scenario/scenario.h"

namespace {

constexpr int MaxOutcomeRows = 100;

// The part of a scenario that the screen works on.
auto ParamsOf(CScenario& scenario) {
    // The tuple holds references, so the same function serves to copy, to compare and to write
    // back. A member added here takes part in all three.
    return std::tie(scenario.Header, scenario.Sides, scenario.Factions, scenario.Outcomes, scenario.Scripts);
}

void BindHeader(const CFieldBinder& page, SScnHeader& header) {
    page.Text("Name", header.Name);
    page.Text("Description", header.Description);
    page.Text("ImageFile", header.ImageFile);
    page.Text("EnvTrack", header.EnvTrack);
    page.Integer("TileSet", header.TileSet);
    page.Integer("Turns", header.Turns, /*fallback=*/1);
    page.CheckBox("ClearReserveAfterDeploy", header.ClearReserveAfterDeploy);
    page.Integer("Season", header.Season);
    page.Integer("TimeOfDay", header.TimeOfDay);
}

void BindSide(const CFieldBinder& page, SScnSide& side) {
    page.Text("Name", side.Name);
    page.Text("Image", side.Image);
    page.Integer("Points", side.Points);
    page.Integer("PointsPerTurn", side.PointsPerTurn);
    page.Integer("CoreSlots", side.CoreSlots, /*fallback=*/1);
    page.Integer("UnitOrientation", side.UnitOrientation, /*fallback=*/East);
    page.Integer("NewUnitExp", side.NewUnitExp);
    page.Integer("MaxExperience", side.MaxExperience, /*fallback=*/1000);
    page.Integer("Control", side.Control, /*fallback=*/3);
    page.Integer("Glory", side.Glory);
    page.CheckBox("Deploy", side.Deploy);
    page.CheckBox("CustomArmy", side.CustomArmy);
    page.CheckBox("UseGlory", side.UseGlory);
    page.CheckBox("UnlockUnitTypes", side.UnlockUnitTypes);
    page.Text("AvailFile", side.AvailFile);
}

void BindAttacker(const CFieldBinder& page, std::array<SScnSide, SideCount>& sides) {
    // Stays -1 if no side is marked. If both are, the second wins, and the loop below leaves at
    // most one attacker.
    int32_t attacker = -1;
    for (int side = 0; side < SideCount; ++side)
        attacker = sides[side].Attacker ? side : attacker;
    page.Choice({"Side1Attacker", "Side2Attacker"}, attacker);
    for (int side = 0; side < SideCount; ++side)
        sides[side].Attacker = attacker == side ? 1 : 0;
}

// The list comes back in the order of the faction table. A faction without buttons on the page keeps its side.
void BindFactions(const CFieldBinder& page, std::vector<SScnFaction>& factions) {
    // The values are positions in the list of buttons given to Choice below, so both must keep the
    // same order.
    enum EChoice : int32_t { Unused = 0, FirstSide = 1, SecondSide = 2 };
    std::vector<int32_t> choices(g_Factions.size(), Unused);
    // The exchange empties the list while its old entries are walked, so that it can be rebuilt
    // below. If a faction occurs twice, the later entry decides.
    for (const SScnFaction& entry : std::exchange(factions, {}))
        if (int32_t* choice = ElementAt(choices, entry.Faction))
            *choice = entry.Side == 0 ? FirstSide : SecondSide;

    for (int32_t faction = 0; faction < CountOf(choices); ++faction) {
        const CFieldBinder row = page.WithPrefix(Format("Faction%d", faction + 1));
        if (row.Element("Unused"))
            row.Choice({"Unused", "Side1", "Side2"}, choices[faction]);
        // For example, choice 2 in the row "Faction5" comes back as faction 4 on side 1, since the
        // page counts from one and the list from zero.
        if (choices[faction] != Unused)
            factions.push_back({faction, choices[faction] == SecondSide ? 1 : 0});
    }
}

class CScnParamsScreen final : public CHTMLScreen {
public:
    explicit CScnParamsScreen(CScenario& scenario)
        : CHTMLScreen("IDS_CAPTION_SCENARIO_PARAMS", "editor_scnparams.htm") {
        ParamsOf(Copy) = ParamsOf(scenario);
    }

    CScenario Copy; // without a map

private:
    void OnInitPage() override {
        // The lists need their options before the base class fills in the fields, as a value can
        // be selected only once its option exists.
        for (const char* id : {"Side1UnitOrientation", "Side2UnitOrientation"})
            FillDirectionOptions(Element(id), EBlankRow::Without);
        // Rows are numbered from zero, and the count ends at the first missing one: a page with
        // Outcome0 to Outcome4 has five.
        for (; m_OutcomeRows < MaxOutcomeRows && Element(Format("Outcome%d", m_OutcomeRows)); ++m_OutcomeRows)
            FillSideOptions(Element(Format("Winner%d", m_OutcomeRows)), EBlankRow::With);
        // Gives every row on the page an outcome to bind to. With five rows, two outcomes are
        // padded with three blank ones, while seven outcomes stay seven.
        Copy.Outcomes.resize(std::max(CountOf(Copy.Outcomes), m_OutcomeRows), {.Winner = NoWinner});
        CHTMLScreen::OnInitPage();
        // The trigger descriptions are no bound fields, so they are put on the page separately.
        for (int row = 0; row < m_OutcomeRows; ++row)
            ShowTrigger(row);
        m_Scripts.Fill();
    }

    void BindFields(const CFieldBinder& page) override {
        BindHeader(page, Copy.Header);
        for (int side = 0; side < SideCount; ++side)
            BindSide(page.WithPrefix(Format("Side%d", side + 1)), Copy.Sides[side]);
        BindAttacker(page, Copy.Sides);
        BindFactions(page, Copy.Factions);
        for (int row = 0; row < m_OutcomeRows; ++row) {
            page.Text(Format("Outcome%d", row), Copy.Outcomes[row].Name);
            page.Integer(Format("Winner%d", row), Copy.Outcomes[row].Winner, /*fallback=*/NoWinner);
        }
    }

    // A row without a winner is no outcome. Outcomes beyond the page's rows stay as they are.
    void OnOK() override {
        // The base class goes first, so that the winners tested below are those the designer left
        // on the page.
        CHTMLScreen::OnOK();
        const auto rowsEnd = Copy.Outcomes.begin() + m_OutcomeRows;
        const auto isBlank = [](const SScnOutcome& outcome) { return outcome.Winner == NoWinner; };
        // Also takes out the padding from OnInitPage, so that it does not count as a change. With
        // seven outcomes, five rows and one of these blank, six remain.
        Copy.Outcomes.erase(std::remove_if(Copy.Outcomes.begin(), rowsEnd, isBlank), rowsEnd);
    }

    void OnCommand(const CElement& button) override {
        const QString command = CommandOf(button);
        // The row follows the word, so "edittrigger3" edits row 3. A command with the word further
        // along edits row 0.
        if (const QString word = "edittrigger"; command.contains(word))
            OnEditTrigger(command.startsWith(word) ? ParseLeadingInt(command.mid(word.size())) : 0);
        else if (command.contains("addscript"))
            m_Scripts.Add({});
        else if (command.contains("editscript"))
            m_Scripts.EditSelected();
        else if (command.contains("deletescript"))
            m_Scripts.DeleteSelected();
        else if (command.contains("copyscript"))
            m_Scripts.CopySelected();
        else
            CHTMLScreen::OnCommand(button);
    }

    void OnEditTrigger(int32_t row) {
        // The row comes from the page's text, so it is checked before it is used as an index.
        if (row >= 0 && row < m_OutcomeRows && EditTrigger(Copy.Outcomes[row].Trigger))
            ShowTrigger(row);
    }

    void ShowTrigger(int row) const {
        Element(Format("Trigger%d", row)).SetInnerText(DescribeConditions(Copy.Outcomes[row].Trigger));
    }

    int m_OutcomeRows = 0;
    TListEditor<SScnScript> m_Scripts{Page(), "ScriptsList", Copy.Scripts, EditScript, ScriptsMarkup};
};

} // namespace

bool EditScenarioParams(CScenario& scenario) {
    CScnParamsScreen screen(scenario);
    // OnOK has dropped blank rows by now, so the comparison sees the outcomes as they would be
    // stored.
    if (!screen.DoModal() || ParamsOf(screen.Copy) == ParamsOf(scenario))
        return false;
    ParamsOf(scenario) = ParamsOf(screen.Copy);
    return true;
}
