// Placing a window on the screen.
#pragma once

class QWidget;

// Centres a window over its owner, or on the screen if the owner is not in sight, and keeps it within the work area.
void CenterOverOwner(QWidget& window);
