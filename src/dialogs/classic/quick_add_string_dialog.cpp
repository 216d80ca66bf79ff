/*
 * Shows a single edit between a label and the buttons, and copies its content to Text on OK only.
 */
#include "dialogs/classic/quick_add_string_dialog.h"

CQuickAddStringDlg::CQuickAddStringDlg(QString text, QString caption)
    : CClassicDialog("IDS_CAPTION_QUICK_ADD_STRING"), Text(std::move(text)), Caption(std::move(caption)) {
    auto* column = new QVBoxLayout;
    column->addWidget(MakeLabel("IDS_LABEL_ENTER_STRING"));
    column->addWidget(m_Edit);
    column->addLayout(MakeOkCancelRow());
    Complete(column, 48);
    // Follows Complete, which localises the key set as title before.
    if (!Caption.isEmpty())
        setWindowTitle(Caption);
}

void CQuickAddStringDlg::accept() {
    Text = m_Edit->text();
    QDialog::accept();
}
