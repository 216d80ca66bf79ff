// TRecordDlg: a dialog that edits one condition or action in place. It writes the record only when it is confirmed.
#pragma once

#include "htmlui/html_dialog.h"

template <class EditedRecord>
class TRecordDlg : public CTkHTMLInputDialog {
public:
    using Record = EditedRecord;

protected:
    TRecordDlg(Record& record, const SPageInfo& info) : CTkHTMLInputDialog(info), m_Record(record) {}

    Record& m_Record;
};

// Runs the one among the dialogs that is made for the record's type. True if the designer confirmed.
template <class... Dialogs, class Base>
bool RunDialogFor(Base& record) {
    const auto run = [&]<class Dialog>(Dialog*) {
        auto* typed = dynamic_cast<typename Dialog::Record*>(&record);
        return typed && Dialog(*typed).DoModal();
    };
    return (run(static_cast<Dialogs*>(nullptr)) || ...);
}
