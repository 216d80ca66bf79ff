// CQuickAddStringDlg: asks for one line of text.
#pragma once

#include "dialogs/classic/classic_dialog.h"

class CQuickAddStringDlg final : public CClassicDialog {
public:
    explicit CQuickAddStringDlg(QString text = {}, QString caption = {});

    QString Text;          // the starting text, and after OK the one entered
    const QString Caption; // empty for the usual title

private:
    void accept() override;

    QLineEdit* m_Edit = MakeEdit("Text", Text);
};
