// A window and its owner on the screen.
#pragma once

class QWidget;

// Centres a window over its owner, or on the screen if the owner is not in sight, and keeps it within the work area.
void CenterOverOwner(QWidget& window);

// For a dialog that has just been hidden. When it closes together with a question of its own, a window manager may
// otherwise leave the keyboard with neither window.
void ReactivateOwner(const QWidget& dialog);
