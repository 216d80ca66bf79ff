/*
 * Keeps two lists in step row by row: the model behind the list view and the scenario's own
 * strings. Edits reach the scenario through the model's dataChanged signal, while adding and
 * deleting change both lists explicitly. Nothing is undone on closing, so Changed, not the dialog
 * result, tells the caller whether the scenario was touched.
 */
#include "dialogs/classic/edit_strings_dialog.h"

#include "core/string_table.h"

CEditStringsDlg::CEditStringsDlg(CScenario& scenario)
    : CClassicDialog("IDS_CAPTION_EDIT_STRINGS"), m_Scenario(scenario),
      m_Rows(QStringList(scenario.Strings.begin(), scenario.Strings.end())) {
    SetUpList();
    auto* row = new QHBoxLayout;
    row->addWidget(m_List);
    row->addLayout(MakeButtonColumn());
    Complete(row, 56);
}

void CEditStringsDlg::SetUpList() {
    m_List->setModel(&m_Rows);
    m_List->setUniformItemSizes(true);
    m_List->setMinimumHeight(18 * fontMetrics().height());
    m_List->setEditTriggers(QListView::DoubleClicked | QListView::SelectedClicked | QListView::EditKeyPressed);
    // Also fires for the setData call in OnAdd, so the scenario must already have that row by
    // then.
    connect(&m_Rows, &QStringListModel::dataChanged, this,
            [this](const QModelIndex& row) { m_Scenario.SetString(row.row(), row.data().toString()); });
    // Comes from the editor in the list, not from setData, and so marks only what the user typed.
    connect(m_List->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this] { Changed = true; });
}

QLayout* CEditStringsDlg::MakeButtonColumn() {
    auto* column = new QVBoxLayout;
    column->addWidget(MakeButton("IDS_BUTTON_ADD", [this] { OnAdd(); }));
    column->addWidget(MakeButton("IDS_BUTTON_EDIT", [this] { OnEdit(); }));
    column->addWidget(MakeButton("IDS_BUTTON_DELETE", [this] { OnDelete(); }));
    column->addStretch();
    column->addWidget(MakeButton("IDS_BUTTON_CLOSE", [this] { reject(); }));
    // Enter ends the editing of a row, and must press none of them.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    return column;
}

// Closing by button or by Escape ends here, while the list and the scenario still exist to take
// the last edit.
void CEditStringsDlg::done(int result) {
    m_List->setCurrentIndex({}); // keeps what is still being typed
    QDialog::done(result);
}

QModelIndex CEditStringsDlg::Selected() const {
    // With nothing selected, value(0) gives an invalid index, which OnEdit and OnDelete check for.
    return m_List->selectionModel()->selectedIndexes().value(0);
}

void CEditStringsDlg::OnAdd() {
    const QString text = g_StringTable.Lookup("IDS_CAPTION_NEW_STRING");
    // The scenario decides the row, and the model follows it.
    const int32_t row = m_Scenario.AddString(text);
    m_Rows.insertRow(row);
    m_Rows.setData(m_Rows.index(row), text);
    m_List->setCurrentIndex(m_Rows.index(row));
    Changed = true;
    OnEdit();
}

void CEditStringsDlg::OnEdit() {
    if (const QModelIndex row = Selected(); row.isValid()) {
        m_List->setFocus();
        m_List->edit(row);
    }
}

void CEditStringsDlg::OnDelete() {
    if (const QModelIndex row = Selected(); row.isValid()) {
        m_Rows.removeRow(row.row());
        // A plain QModelIndex is not updated by the removal, so it still gives the old row number.
        m_Scenario.RemoveString(row.row());
        Changed = true;
    }
}
