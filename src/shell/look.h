// The appearance that all the editor's windows share.
#pragma once

// Sets the program's icon and, on Linux, one style and palette whatever the desktop.
void ApplyLook();
