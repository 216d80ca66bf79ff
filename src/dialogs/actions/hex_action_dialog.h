// CHexActionDlg: edits a hex action. Every change that the action can make is optional: a blank field leaves it out.
// What the page has no field for stays as it is.
#pragma once

#include "dialogs/record_dialog.h"
#include "scenario/actions.h"

class CHexActionDlg final : public TRecordDlg<SScnHexAction> {
public:
    explicit CHexActionDlg(Record& action)
        : TRecordDlg(action, {"IDS_CAPTION_EDIT_HEX_ACTION", "editor_acthex.htm", {600, 600}}) {}

private:
    void BindFields(const CFieldBinder& page) override;
};
