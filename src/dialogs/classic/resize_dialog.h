// CResizeDlg: asks how many hexes to add or remove at each edge of the map.
#pragma once

#include "dialogs/classic/classic_dialog.h"
#include "scenario/scenario.h"

class CResizeDlg final : public CClassicDialog {
public:
    // Says why the counts are refused, over the dialog, which then stays open with what was typed.
    using FJudge = std::function<bool(QWidget& dialog, const SEdgeCounts& counts)>;

    explicit CResizeDlg(FJudge accepts = {});

    // Set by OK.
    SEdgeCounts Counts;

private:
    void accept() override;

    FJudge m_Accepts;
    QLineEdit* MakeCountEdit(const QString& name);
    QLayout* MakeCompass();

    QLineEdit* m_North = MakeCountEdit("North");
    QLineEdit* m_West = MakeCountEdit("West");
    QLineEdit* m_East = MakeCountEdit("East");
    QLineEdit* m_South = MakeCountEdit("South");
};
