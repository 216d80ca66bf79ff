/*
 * Edits a copy of a script, which EditScript moves back once the dialog is confirmed, even if
 * nothing was changed. Only the three numbers are bound as fields. The trigger and the actions are
 * changed through dialogs of their own and shown as descriptions, which are refreshed after a
 * change. OnCommand sorts the buttons by keywords into trigger editing, new actions and work on
 * the selected action.
 */
#include "dialogs/script_dialog.h"

#include "dialogs/actions/action_dialogs.h"
#include "dialogs/conditions/trigger_dialog.h"
#include "dialogs/list_editor.h"
#include "htmlui/html_dialog.h"
#include "platform/containers.h"
#include "platform/text_format.h"

namespace {

// Keywords are searched for inside the button's name, in this order. One that is contained in
// another would have to come after it.
constexpr std::pair<const char*, EActionType> AddCommands[] = {
    {"addprestigeaction", EActionType::Points}, {"addweatheraction", EActionType::Weather},
    {"addaiaction", EActionType::Ai},           {"addvhaction", EActionType::VictoryHexes},
    {"addmessageaction", EActionType::Message}, {"addcenteraction", EActionType::Center},
    {"addtagaction", EActionType::Tag},         {"addhexaction", EActionType::Hex},
    {"addparamaction", EActionType::Param},     {"addunitaction", EActionType::Unit},
};

QString ActionsMarkup(const SScnActionList& actions) {
    QString html = R"(<table style="width:100%">)";
    // The row number is the option's value, which the list editor needs to find the selected
    // action.
    for (int32_t row = 0; row < CountOf(actions); ++row)
        html +=
            Format(R"(<tr role="option" value="%d"><td>%s</td></tr>)", row, actions[row]->Describe().toHtmlEscaped());
    return html + "</table>";
}

class CScriptDlg final : public CTkHTMLInputDialog {
public:
    explicit CScriptDlg(SScnScript script)
        : CTkHTMLInputDialog({"IDS_CAPTION_EDIT_SCRIPT", "editor_script.htm", {600, 600}}), Script(std::move(script)) {}

    SScnScript Script;

private:
    void BindFields(const CFieldBinder& page) override {
        page.Integer("RunAt", Script.RunAt);
        page.Integer("RunCount", Script.RunCount, /*fallback=*/1);
        page.Integer("SkipCount", Script.SkipCount);
    }

    void OnInitPage() override {
        // The base class deals with the bound fields; the trigger text and the action list are no
        // fields and are put in afterwards.
        CTkHTMLInputDialog::OnInitPage();
        ShowTrigger();
        m_Actions.Fill();
    }

    // The first keyword that occurs anywhere in the button's name decides.
    void OnCommand(const CElement& button) override {
        const QString name = GetElementCommandName(button).toLower();
        // A name containing "addtagaction" finds the Tag row, for instance. The new action's
        // dialog then opens, and the action is appended only if that is confirmed.
        const auto* add = std::ranges::find_if(AddCommands, [&](const auto& row) { return name.contains(row.first); });
        if (name.contains("edittrigger"))
            OnEditTrigger();
        else if (add != std::end(AddCommands))
            m_Actions.Add(ActionFamily::Make(add->second));
        else if (name.contains("editaction"))
            m_Actions.EditSelected();
        else if (name.contains("deleteaction"))
            m_Actions.DeleteSelected();
        else if (name.contains("copyaction"))
            m_Actions.CopySelected();
        else
            CTkHTMLInputDialog::OnCommand(button);
    }

    void OnEditTrigger() {
        if (EditTrigger(Script.Trigger))
            ShowTrigger();
    }

    void ShowTrigger() const { Element("TriggerDesc").SetInnerText(DescribeConditions(Script.Trigger)); }

    // Works on Script.Actions by reference, so its changes are part of the copy and are lost if
    // the script dialog is cancelled.
    TListEditor<TClonePtr<SScnAction>> m_Actions{Page(), "ActionsList", Script.Actions,
                                                 [](auto& action) { return EditAction(*action); }, ActionsMarkup};
};

} // namespace

bool EditScript(SScnScript& script) {
    CScriptDlg dialog(script);
    if (!dialog.DoModal())
        return false;
    script = std::move(dialog.Script);
    return true;
}
