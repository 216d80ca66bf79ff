// CNewMapDlg: asks for the size of a new map, and leaves judging it to the caller.
#pragma once

#include "dialogs/classic/classic_dialog.h"

class CNewMapDlg final : public CClassicDialog {
public:
    CNewMapDlg();

    // Set by OK; a text that is no whole number gives 0.
    int32_t Width = 0;
    int32_t Height = 0;

private:
    void accept() override;

    QLineEdit* m_Width = MakeEdit("Width");
    QLineEdit* m_Height = MakeEdit("Height");
};
