/*
 * Edits a trigger on a copy of its condition list, so a cancelled dialog leaves the caller's list
 * alone. The buttons arrive as command names, and m_List carries them out on the copy and then
 * refills the list on the page. EditTrigger moves the copy back once the dialog is confirmed.
 */
#include "dialogs/conditions/trigger_dialog.h"

#include "dialogs/conditions/condition_dialogs.h"
#include "dialogs/list_editor.h"
#include "htmlui/html_dialog.h"
#include "htmlui/option_lists.h"

namespace {

constexpr std::pair<const char*, EConditionKind> AddCommands[] = {
    {"addtime", EConditionKind::Time},
    {"addmap", EConditionKind::Map},
    {"addtag", EConditionKind::Tag},
    {"addrandom", EConditionKind::Random},
};

QString ConditionsMarkup(const SScnConditionList& conditions) {
    QString html = " ";
    // Each option is valued by its row, which is how TListEditor finds the selected condition
    // again.
    for (int32_t row = 0; row < CountOf(conditions); ++row)
        html += OptionRow(row, conditions[row]->Describe());
    return html;
}

class CTriggerDlg final : public CTkHTMLDialog {
public:
    explicit CTriggerDlg(SScnConditionList conditions)
        : CTkHTMLDialog({"IDS_CAPTION_EDIT_TRIGGER", "editor_trigger.htm", {400, 500}}),
          Conditions(std::move(conditions)) {}

    SScnConditionList Conditions;

private:
    void OnInitPage() override { m_List.Fill(); }

    void OnCommand(const CElement& button) override {
        const QString command = button.Id().toLower();
        // Names must match in full and are lower case here because the ID was lowered above. A new
        // condition joins the list only if its own dialog is confirmed.
        for (const auto& [name, kind] : AddCommands)
            if (command == name)
                m_List.Add(ConditionFamily::Make(kind));
        if (command == "edit")
            m_List.EditSelected();
        else if (command == "delete")
            m_List.DeleteSelected();
        // The base class gets every command, including those already handled here.
        CTkHTMLDialog::OnCommand(button);
    }

    TListEditor<TClonePtr<SScnCondition>> m_List{Page(), "ConditionsList", Conditions,
                                                 [](auto& condition) { return EditCondition(*condition); },
                                                 ConditionsMarkup};
};

} // namespace

bool EditTrigger(SScnConditionList& trigger) {
    CTriggerDlg dialog(trigger);
    if (!dialog.DoModal())
        return false;
    trigger = std::move(dialog.Conditions);
    return true;
}
