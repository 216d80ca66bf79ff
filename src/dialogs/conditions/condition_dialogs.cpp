/*
 * Each class ties one type of condition record to its page, and its BindFields both fills the page
 * and reads it back. Three of them only bind fields; the map condition also fills option lists and
 * switches its unit filter on and off as the selection changes. EditCondition offers all four for
 * the condition at hand.
 */
#include "dialogs/conditions/condition_dialogs.h"

#include "dialogs/record_dialog.h"
#include "htmlui/option_lists.h"
#include "scenario/code_texts.h"

namespace {

class CTimeConditionDlg final : public TRecordDlg<SScnTimeCondition> {
public:
    explicit CTimeConditionDlg(Record& condition)
        : TRecordDlg(condition, {"IDS_CAPTION_EDIT_TIME_CONDITION", "editor_condtime.htm", {350, 250}}) {}

private:
    void BindFields(const CFieldBinder& page) override {
        // A blank start is stored as turn 1, and a blank end as -1.
        page.Integer("From", m_Record.From, /*fallback=*/1);
        page.Integer("To", m_Record.To, /*fallback=*/-1);
    }
};

class CTagConditionDlg final : public TRecordDlg<SScnTagCondition> {
public:
    explicit CTagConditionDlg(Record& condition)
        : TRecordDlg(condition, {"IDS_CAPTION_EDIT_TAG_CONDITION", "editor_condtag.htm", {350, 250}}) {}

private:
    void BindFields(const CFieldBinder& page) override { page.Text("Tag", m_Record.Tag); }
};

class CRandomConditionDlg final : public TRecordDlg<SScnRandomCondition> {
public:
    explicit CRandomConditionDlg(Record& condition)
        : TRecordDlg(condition, {"IDS_CAPTION_EDIT_RANDOM_CONDITION", "editor_condrand.htm", {350, 250}}) {}

private:
    void BindFields(const CFieldBinder& page) override { page.Integer("Prob", m_Record.Prob); }
};

class CMapConditionDlg final : public TRecordDlg<SScnMapCondition> {
public:
    explicit CMapConditionDlg(Record& condition)
        : TRecordDlg(condition, {"IDS_CAPTION_EDIT_MAP_CONDITION", "editor_condmap.htm", {500, 250}}) {}

private:
    void OnInitPage() override {
        FillUnitClassOptions(Element("UnitClass"), EBlankRow::With);
        FillFactionOptions(Element("UnitFaction"), EBlankRow::With);
        // The list starts with three places that are not numbered zones; no blank row is offered,
        // so one place is always named.
        FillZoneOptions(Element("Where"), EBlankRow::Without, Place::FirstZone,
                        OptionRow(Place::AllMap, "All map") +
                            OptionRow(Place::PrimaryObjectives, "Primary objectives") +
                            OptionRow(Place::Reserve, "Reserve"));
        TRecordDlg::OnInitPage();
        // Needed once at the start, since the filter has to match the record before the user
        // selects anything. It reads "What" from the page, so it follows the base class's step.
        EnableUnitFilter();
    }

    // The changed element is ignored: the state is worked out afresh from "What", whichever list
    // was used.
    void OnSelectionChanged(const CElement&) override { EnableUnitFilter(); }

    void EnableUnitFilter() const {
        // A value that is no number counts as AxisFlags, which leaves the filter disabled.
        const int32_t what = ToInteger(Element("What").Value()).value_or(Counted::AxisFlags);
        const bool countsUnits = what == Counted::AxisUnits || what == Counted::AlliedUnits;
        // The two states are always opposite, so the call works from either previous state:
        // counting units passes 0 and Disabled, counting flags Disabled and 0.
        Page().SetStateByID("UnitFilter", countsUnits ? 0 : ElementState::Disabled,
                            countsUnits ? ElementState::Disabled : 0);
    }

    void BindFields(const CFieldBinder& page) override {
        page.Integer("What", m_Record.What);
        page.Integer("Where", m_Record.Where);
        page.Integer("Comparision", m_Record.Comparision);
        page.Integer("Number", m_Record.Number);
        // The unit fields are bound whatever "What" says, so disabling the filter does not by
        // itself clear them in the record.
        page.Integer("UnitClass", m_Record.UnitClass, /*fallback=*/-1);
        page.Integer("UnitFaction", m_Record.UnitFaction, /*fallback=*/-1);
        page.Text("UnitTag", m_Record.UnitTag);
        page.Integer("UnitAux", m_Record.UnitAux);
    }
};

} // namespace

// The four classes have different record types; a new type of condition needs its dialog class
// added here.
bool EditCondition(SScnCondition& condition) {
    return RunDialogFor<CTimeConditionDlg, CMapConditionDlg, CTagConditionDlg, CRandomConditionDlg>(condition);
}
