// CNewMapDlg: asks for the size of a new map, and leaves judging it to the caller.
#pragma once

#include "dialogs/classic/classic_dialog.h"

class CNewMapDlg final : public CClassicDialog {
public:
    // Says why a size is refused, over the dialog, which then stays open with what was typed.
    using FJudge = std::function<bool(QWidget& dialog, int32_t width, int32_t height)>;

    explicit CNewMapDlg(FJudge accepts = {});

    // Set by OK; a text that is no whole number gives 0.
    int32_t Width = 0;
    int32_t Height = 0;

private:
    void accept() override;

    FJudge m_Accepts;

    QLineEdit* m_Width = MakeEdit("Width");
    QLineEdit* m_Height = MakeEdit("Height");
};
