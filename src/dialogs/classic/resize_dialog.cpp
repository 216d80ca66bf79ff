/*
 * Arranges four count edits like a compass around a panel, and checks them in two steps on OK:
 * first the caller's judge, then a question about an odd count in the north. Either one can keep
 * the dialog open.
 */
#include "dialogs/classic/resize_dialog.h"

#include "core/string_table.h"
#include "platform/user_prompts.h"
#include "platform/window_placement.h"

CResizeDlg::CResizeDlg(FJudge accepts) : CClassicDialog("IDS_CAPTION_CROP_RESIZE_MAP"), m_Accepts(std::move(accepts)) {
    auto* column = new QVBoxLayout;
    column->addWidget(MakeParagraph("IDS_LABEL_CROP_HEXES"));
    column->addLayout(MakeCompass());
    column->addLayout(MakeOkCancelRow());
    Complete(column, 48);
}

// Runs from the member initialisers, before the constructor's body, so it may use only the base
// class.
QLineEdit* CResizeDlg::MakeCountEdit(const QString& name) {
    QLineEdit* edit = MakeEdit(name, "0");
    edit->setAlignment(Qt::AlignCenter);
    edit->setFixedWidth(fontMetrics().horizontalAdvance("0000000000"));
    return edit;
}

QLayout* CResizeDlg::MakeCompass() {
    auto* map = new QFrame(this); // stands for the map between its edges
    map->setFrameShape(QFrame::StyledPanel);
    map->setBackgroundRole(QPalette::Mid);
    map->setAutoFillBackground(true);
    map->setMinimumHeight(2 * m_North->sizeHint().height());

    auto* grid = new QGridLayout;
    // Equal stretch on both outer columns keeps the map panel in the middle.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    grid->addWidget(m_North, 0, 1);
    grid->addWidget(m_West, 1, 0, Qt::AlignRight);
    grid->addWidget(map, 1, 1);
    grid->addWidget(m_East, 1, 2, Qt::AlignLeft);
    grid->addWidget(m_South, 2, 1);
    return grid;
}

void CResizeDlg::accept() {
    const auto count = [](const QLineEdit* edit) { return ParseLeadingInt(edit->text()); };
    Counts = {.West = count(m_West), .North = count(m_North), .East = count(m_East), .South = count(m_South)};
    if (m_Accepts && !m_Accepts(*this, Counts))
        return;
    // Rows are displaced only by a change at the north edge, and an odd one swaps even and odd
    // rows. The test is against 0 because -3 % 2 is -1 in C++.
    const bool shiftsRows = Counts.North % 2 != 0;
    if (shiftsRows && !AskYesNo(this, g_StringTable.Lookup("IDS_MB_ODD_NUMBER_OF_HEXES"), QMessageBox::Warning))
        return;
    QDialog::accept();
    ReactivateOwner(*this);
}
