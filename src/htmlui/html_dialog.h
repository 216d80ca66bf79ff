// The bases of the HTML dialogs. They have a fixed size, and ask for no close box: the page's buttons "cmd_ok" and
// "cmd_cancel" end them, and a close request cancels.
#pragma once

#include "htmlui/page_window.h"

// Enter and Escape end it too, when they are released and the page had no use for them.
class CTkHTMLDialog : public CPageWindow {
protected:
    explicit CTkHTMLDialog(const SPageInfo& info);

    virtual void OnButtonStateChanged(const CElement& /*button*/) {}
    virtual void OnSelectionChanged(const CElement& /*option*/) {}
    virtual void OnElementExpanded(const CElement&) {}
    virtual void OnHyperlinkClick(const CElement& link);

    bool OnBehaviorEvent(const SPageEvent& event) override;
    EEnding EndingOf(const CElement& button) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void ApplySize() override { setFixedSize(FittingSize()); }
    void closeEvent(QCloseEvent* event) override;

    int m_PressedKey = 0;
};

// For pages that are typed into. While one is open, keys reach only pages: its own and those of the dialogs above it.
class CTkHTMLInputDialog : public CTkHTMLDialog {
public:
    bool DoModal() override;

protected:
    using CTkHTMLDialog::CTkHTMLDialog;
};
