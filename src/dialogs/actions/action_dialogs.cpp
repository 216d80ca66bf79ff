/*
 * Each class here ties one type of action record to a caption, a page and a window size, and lists
 * which page element belongs to which member. BindFields serves both directions: the same calls
 * fill the page from the record and read the page back into it, and IsFilling tells which is under
 * way. Dialogs with option lists fill those first, in OnInitPage. EditAction at the end offers all
 * the classes for the action at hand.
 */
#include "dialogs/actions/action_dialogs.h"

#include "dialogs/actions/action_area.h"
#include "dialogs/actions/hex_action_dialog.h"
#include "htmlui/option_lists.h"
#include "scenario/code_texts.h"

namespace {

// Shared by the seven dialogs with few fields; the AI and unit dialogs give their own sizes.
constexpr QSize Small(350, 350);

class CPrestigeActionDlg final : public TRecordDlg<SScnPointsAction> {
public:
    explicit CPrestigeActionDlg(Record& action)
        : TRecordDlg(action, {"IDS_CAPTION_EDIT_PRESTIGE_ACTION", "editor_actprestige.htm", Small}) {}

private:
    // The strings are the ids of elements in the page named in the constructor, so an id can only
    // be changed together with that page.
    void BindFields(const CFieldBinder& page) override {
        page.Integer("Axis", m_Record.Axis);
        page.Integer("Allied", m_Record.Allied);
    }
};

class CWeatherActionDlg final : public TRecordDlg<SScnWeatherAction> {
public:
    explicit CWeatherActionDlg(Record& action)
        : TRecordDlg(action, {"IDS_CAPTION_EDIT_WEATHER_ACTION", "editor_actweather.htm", Small}) {}

private:
    void BindFields(const CFieldBinder& page) override {
        page.Integer("Cloudy", m_Record.Cloudy);
        page.Integer("Rain", m_Record.Rain);
        page.Integer("Snow", m_Record.Snow);
        page.Integer("Sandstorm", m_Record.Sandstorm);
    }
};

class CAiActionDlg final : public TRecordDlg<SScnAiAction> {
public:
    explicit CAiActionDlg(Record& action) : TRecordDlg(action, {"Edit AI Action", "editor_actai.htm", {600, 350}}) {}

private:
    // A select element can only show a value for which it has an option, so the lists are filled
    // before the base class takes its turn.
    void OnInitPage() override {
        // "Where" also takes two places that are no single zone, the whole map and the primary
        // objectives. "AIZone" below gets no such extra rows.
        FillZoneOptions(Element("Where"), EBlankRow::Without, Place::FirstZone,
                        OptionRow(Place::AllMap, "all map") +
                            OptionRow(Place::PrimaryObjectives, "primary objectives"));
        FillZoneOptions(Element("AIZone"), EBlankRow::Without);
        TRecordDlg::OnInitPage();
    }

    void BindFields(const CFieldBinder& page) override {
        page.Integer("UnitSide", m_Record.UnitSide);
        page.Integer("Where", m_Record.Where);
        page.Integer("AIBehavior", m_Record.AIBehavior);
        page.Integer("AIZone", m_Record.AIZone);
    }
};

class CVHActionDlg final : public TRecordDlg<SScnVHAction> {
public:
    explicit CVHActionDlg(Record& action)
        : TRecordDlg(action, {"IDS_CAPTION_EDIT_VH_ACTION", "editor_actvh.htm", Small}) {}

private:
    // Here "Where" offers no rows beyond the standard zone list, unlike the AI action's list of
    // the same id.
    void OnInitPage() override {
        FillZoneOptions(Element("Where"), EBlankRow::Without);
        TRecordDlg::OnInitPage();
    }

    void BindFields(const CFieldBinder& page) override {
        page.Integer("MakeHexes", m_Record.MakeHexes);
        page.Integer("Where", m_Record.Where);
    }
};

class CMessageActionDlg final : public TRecordDlg<SScnMessageAction> {
public:
    explicit CMessageActionDlg(Record& action)
        : TRecordDlg(action, {"IDS_CAPTION_EDIT_MESSAGE_ACTION", "editor_actmsg.htm", Small}) {}

private:
    void BindFields(const CFieldBinder& page) override {
        page.CheckBox("ShowToAxis", m_Record.ShowToAxis);
        page.CheckBox("ShowToAllies", m_Record.ShowToAllies);
        // The line breaks are removed only after the text was read back; while the page is being
        // filled, the record must stay untouched. They leave no space behind: "one\r\ntwo" becomes
        // "onetwo".
        page.Text("Message", m_Record.Message);
        // A message is always one line.
        if (!page.IsFilling())
            m_Record.Message.remove('\r').remove('\n');
    }
};

// Names exactly one hex, so it binds HexX and HexY directly and has no use for BindArea with its
// zone and radius.
class CCenterActionDlg final : public TRecordDlg<SScnCenterAction> {
public:
    explicit CCenterActionDlg(Record& action)
        : TRecordDlg(action, {"IDS_CAPTION_EDIT_CENTER_ACTION", "editor_actcenter.htm", Small}) {}

private:
    void BindFields(const CFieldBinder& page) override {
        page.CheckBox("ShowToAxis", m_Record.ShowToAxis);
        page.CheckBox("ShowToAllies", m_Record.ShowToAllies);
        page.Integer("HexX", m_Record.HexX);
        page.Integer("HexY", m_Record.HexY);
    }
};

class CTagActionDlg final : public TRecordDlg<SScnTagAction> {
public:
    explicit CTagActionDlg(Record& action)
        : TRecordDlg(action, {"IDS_CAPTION_EDIT_TAG_ACTION", "editor_acttag.htm", Small}) {}

private:
    void BindFields(const CFieldBinder& page) override {
        page.Integer("Action", m_Record.Action);
        page.Text("Tag", m_Record.Tag);
        page.CheckBox("GlobalTag", m_Record.GlobalTag);
    }
};

class CParamActionDlg final : public TRecordDlg<SScnParamAction> {
public:
    explicit CParamActionDlg(Record& action)
        : TRecordDlg(action, {"IDS_CAPTION_EDIT_PARAM_ACTION", "editor_actparam.htm", Small}) {}

private:
    void BindFields(const CFieldBinder& page) override {
        page.Integer("Param", m_Record.Param);
        page.Integer("Action", m_Record.Action);
        page.Integer("Value", m_Record.Value);
    }
};

// The filter fields choose units by side, class, faction, core or auxiliary mark, tag and area;
// the last three numbers say what to do with them.
class CUnitActionDlg final : public TRecordDlg<SScnUnitAction> {
public:
    explicit CUnitActionDlg(Record& action)
        : TRecordDlg(action, {"IDS_CAPTION_EDIT_UNIT_ACTION", "editor_actunit.htm", {600, 600}}) {}

private:
    void OnInitPage() override {
        // Class and faction get a blank row, so that either can be left open; the zone list has
        // none, because the zone form expects a zone.
        FillUnitClassOptions(Element("UnitClass"), EBlankRow::With);
        FillFactionOptions(Element("UnitFaction"), EBlankRow::With);
        FillZoneOptions(Element("Zone"), EBlankRow::Without);
        TRecordDlg::OnInitPage();
    }

    void BindFields(const CFieldBinder& page) override {
        page.CheckBox("Side1", m_Record.Side1);
        page.CheckBox("Side2", m_Record.Side2);
        // The blank row of the list is stored as -1, and the same holds for the faction.
        page.Integer("UnitClass", m_Record.UnitClass, /*fallback=*/-1);
        page.Integer("UnitFaction", m_Record.UnitFaction, /*fallback=*/-1);
        page.CheckBox("Core", m_Record.Core);
        page.CheckBox("Aux", m_Record.Aux);
        page.Text("UnitTag", m_Record.UnitTag);
        // Only the form in use is bound. If the hex form is chosen, reading back sets Zone to
        // AroundHex and takes the hex and the radius, with 1 for a blank radius. If the zone form
        // is chosen, only Zone is read, and the old hex and radius stay in the record.
        BindArea(page, m_Record);
        page.Integer("Param", m_Record.Param);
        page.Integer("Action", m_Record.Action);
        page.Integer("Value", m_Record.Value);
    }
};

} // namespace

// The ten classes have ten different record types, so at most one fits a given action. A new type
// of action needs a dialog class in this list.
bool EditAction(SScnAction& action) {
    return RunDialogFor<CPrestigeActionDlg, CWeatherActionDlg, CAiActionDlg, CVHActionDlg, CMessageActionDlg,
                        CCenterActionDlg, CTagActionDlg, CHexActionDlg, CParamActionDlg, CUnitActionDlg>(action);
}
