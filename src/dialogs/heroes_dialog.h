// CHeroesDlg: edits the first three heroes of a unit. Any further ones stay as they are.
#pragma once

#include "dialogs/record_dialog.h"
#include "scenario/unit.h"

class CHeroesDlg final : public TRecordDlg<SScnHeroList> {
public:
    explicit CHeroesDlg(Record& heroes)
        : TRecordDlg(heroes, {"IDS_CAPTION_EDIT_HEROES", "editor_heroes.htm", {700, 250}}) {}

private:
    void BindFields(const CFieldBinder& page) override;
    void OnInitPage() override;
    void OnOK() override;
    int ShownCount() const;

    std::array<SScnHero, 3> m_Rows;
};
