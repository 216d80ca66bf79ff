// CAboutDialog: says what the program is.
#pragma once

#include "dialogs/classic/classic_dialog.h"

class CAboutDialog final : public CClassicDialog {
public:
    CAboutDialog();

private:
    QLabel* MakeIcon();
    QLabel* MakeHeading();
};
