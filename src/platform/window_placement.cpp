/*
 * Positions a window by its outer frame and hands activation back to a dialog's owner.
 */
#include "platform/window_placement.h"

#include <QScreen>
#include <QWidget>

void CenterOverOwner(QWidget& window) {
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const bool ownerInSight = owner && owner->isVisible() && !owner->isMinimized();
    const QRect workArea = (owner ? owner : &window)->screen()->availableGeometry();

    QRect frame = window.frameGeometry();
    frame.moveCenter(ownerInSight ? owner->frameGeometry().center() : workArea.center());
    frame.moveRight(std::min(frame.right(), workArea.right()));
    frame.moveBottom(std::min(frame.bottom(), workArea.bottom()));
    // Left and top are limited last, so a window larger than the work area keeps its top left
    // corner in view.
    window.move(std::max(frame.left(), workArea.left()), std::max(frame.top(), workArea.top()));
}

void ReactivateOwner(const QWidget& dialog) {
    if (QWidget* owner = dialog.parentWidget())
        owner->activateWindow();
}
