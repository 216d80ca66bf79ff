// The weapons of the miniatures, at the size that a tank carries them.
#pragma once

#include "units/miniature.h"

// Builds nothing for a weapon without a shape of its own, such as a stamping foot.
void BuildWeapon(CMiniature& m, const QString& id);
