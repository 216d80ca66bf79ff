/*
 * Ends a screen by its buttons' lowercased command names, and gives it a starting size and a
 * smallest size.
 */
#include "htmlui/html_screen.h"

CPageWindow::EEnding CHTMLScreen::EndingOf(const CElement& button) const {
    const QString command = CommandOf(button);
    if (command == "ok")
        return EEnding::Ok;
    return command == "cancel" ? EEnding::Cancel : EEnding::None;
}

void CHTMLScreen::ApplySize() {
    resize(FittingSize());
    // Bounded, because a larger minimum would push the window beyond the size just set.
    setMinimumSize(Page().minimumSizeHint().boundedTo(size()));
}
