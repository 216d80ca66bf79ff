// CEditStringsDlg: adds, edits and deletes a scenario's map strings. Every change is in the document at once.
#pragma once

#include "dialogs/classic/classic_dialog.h"
#include "scenario/scenario.h"

#include <QListView>
#include <QStringListModel>

class CEditStringsDlg final : public CClassicDialog {
public:
    explicit CEditStringsDlg(CScenario& scenario);

    bool Changed = false;

private:
    void done(int result) override;
    void SetUpList();
    QLayout* MakeButtonColumn();

    QModelIndex Selected() const;
    void OnAdd();
    void OnEdit();
    void OnDelete();

    CScenario& m_Scenario;
    QStringListModel m_Rows;
    QListView* m_List = new QListView(this);
};
