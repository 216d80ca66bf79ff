// CHTMLScreen: the base of the pages that fill a window of their own. It can be resized; the page's buttons "ok" and
// "cancel" end it, and the close box cancels.
#pragma once

#include "htmlui/page_window.h"

class CHTMLScreen : public CPageWindow {
protected:
    CHTMLScreen(const char* caption, const char* file) : CPageWindow({caption, file, {800, 600}}) {}

    // Screens compare command names without regard to case.
    static QString CommandOf(const CElement& button) { return GetElementCommandName(button).toLower(); }

private:
    EEnding EndingOf(const CElement& button) const override;
    void ApplySize() override;
};
