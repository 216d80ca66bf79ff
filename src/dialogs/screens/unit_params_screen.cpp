/*
 * Edits a copy of a unit and hands it back only if the screen is confirmed and the copy differs.
 * OnInitPage fills the option lists, and BindFields then ties the copy to the page for both
 * filling and reading. The trigger and heroes have dialogs of their own that change the copy, so
 * cancelling this screen drops those changes too.
 */
#include "dialogs/screens/unit_params_screen.h"

#include "dialogs/conditions/trigger_dialog.h"
#include "dialogs/heroes_dialog.h"
#include "htmlui/html_screen.h"
#include "htmlui/option_lists.h"

namespace {

constexpr int32_t Blank = -1;

// The list holds positions in the unit type table. An ID that it cannot show stays until another type is chosen.
void BindUnitType(const CFieldBinder& page, const QString& id, QString& typeId, int32_t listedClass) {
    const SUnitType* stored = g_UnitTypes.FindById(typeId);
    // An ID is listed if it is known and fits the class. A known type that is no transport is
    // therefore not listed under "OrganicTransport", and its index starts as Blank.
    const bool listed = stored && (listedClass == UnitClass::Any || stored->Class == listedClass);
    int32_t index = listed ? g_UnitTypes.IndexOf(typeId) : Blank;
    // The present position is also the fallback, so a field that yields no number changes nothing.
    page.Integer(id, index, /*fallback=*/index);
    if (const SUnitType* chosen = g_UnitTypes.GetAt(index))
        typeId = chosen->ID;
    else if (listed && index == Blank && listedClass == UnitClass::Transport)
        typeId.clear();
}

class CUnitParamsScreen final : public CHTMLScreen {
public:
    explicit CUnitParamsScreen(SScnUnit unit)
        : CHTMLScreen("IDS_CAPTION_UNIT_PARAMS", "editor_unitparams.htm"), Unit(std::move(unit)) {}

    SScnUnit Unit;

private:
    void OnInitPage() override {
        // The options must be there before the base class fills in the fields, or the stored
        // values could not be selected.
        FillUnitTypeOptions(Element("Type"), EBlankRow::Without);
        FillUnitTypeOptions(Element("OrganicTransport"), EBlankRow::With, std::nullopt, UnitClass::Transport);
        FillSideOptions(Element("Side"), EBlankRow::Without);
        FillFactionOptions(Element("Flag"), EBlankRow::Without);
        FillDirectionOptions(Element("IconOrientation"), EBlankRow::With);
        FillZoneOptions(Element("AIZone"), EBlankRow::Without);
        FillZoneOptions(Element("RandZone"), EBlankRow::With);
        CHTMLScreen::OnInitPage();
    }

    void BindFields(const CFieldBinder& page) override {
        page.Text("Name", Unit.Name);
        page.Text("Tags", Unit.Tags);
        BindUnitType(page, "Type", Unit.Type, UnitClass::Any);
        BindUnitType(page, "OrganicTransport", Unit.OrganicTransport, UnitClass::Transport);
        page.Integer("Side", Unit.Side);
        page.Integer("Flag", Unit.Flag);
        page.Integer("IconOrientation", Unit.IconOrientation, /*fallback=*/East);
        page.Text("StrengthPlate", Unit.StrengthPlate);
        page.CheckBox("Auxiliary", Unit.Auxiliary);
        page.CheckBox("Unique", Unit.Unique);
        // Here -1 marks a number that is not set, which keeps 0 apart as a value of its own.
        page.OptionalInteger("Strength", Unit.Strength, Blank);
        page.OptionalInteger("MaxStrength", Unit.MaxStrength, Blank);
        page.OptionalInteger("HitPoints", Unit.HitPoints, Blank);
        page.OptionalInteger("Morale", Unit.Morale, Blank);
        page.OptionalInteger("Experience", Unit.Experience, Blank);
        page.Integer("Entrenchment", Unit.Entrenchment);
        page.Integer("AIBehavior", Unit.AIBehavior);
        page.Integer("AIZone", Unit.AIZone);
        page.OptionalInteger("RandRadius", Unit.RandRadius, Blank);
        page.OptionalInteger("RandZone", Unit.RandZone, Blank);
    }

    void OnCommand(const CElement& button) override {
        const QString command = CommandOf(button);
        // The results can be ignored, since a cancelled dialog leaves its part of the copy as it
        // was.
        if (command == "edittrigger")
            EditTrigger(Unit.Trigger);
        else if (command == "editheroes")
            CHeroesDlg(Unit.Heroes).DoModal();
        else
            CHTMLScreen::OnCommand(button);
    }
};

} // namespace

bool EditUnitParams(SScnUnit& unit) {
    CUnitParamsScreen screen(unit);
    if (!screen.DoModal() || screen.Unit == unit)
        return false;
    unit = std::move(screen.Unit);
    return true;
}
