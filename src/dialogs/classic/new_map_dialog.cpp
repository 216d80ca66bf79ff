/*
 * Stacks two size edits, a note and the buttons, and lets OK close the dialog only if the caller's
 * judge agrees.
 */
#include "dialogs/classic/new_map_dialog.h"

#include <QFormLayout>

CNewMapDlg::CNewMapDlg(FJudge accepts) : CClassicDialog("IDS_CAPTION_NEW_MAP"), m_Accepts(std::move(accepts)) {
    auto* form = new QFormLayout;
    form->addRow(MakeLabel("IDS_LABEL_WIDTH"), m_Width);
    form->addRow(MakeLabel("IDS_LABEL_HEIGHT"), m_Height);

    auto* column = new QVBoxLayout;
    column->addLayout(form);
    column->addWidget(MakeParagraph("IDS_NOTE_USABLE_MAP_SIZE"));
    column->addLayout(MakeOkCancelRow());
    Complete(column, 48);
}

void CNewMapDlg::accept() {
    Width = m_Width->text().toInt();
    Height = m_Height->text().toInt();
    // Without a judge, any size passes, even 0. A refused size stays in Width and Height.
    if (m_Accepts && !m_Accepts(*this, Width, Height))
        return;
    QDialog::accept();
}
