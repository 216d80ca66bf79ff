// The pictures of the units: for each unit type a painted miniature in six facings.
#pragma once

#include "kit/picture_list.h"

// Throws when the table of unit types cannot be read, or holds a type that has no model.
void AddUnits(CPictureList& pictures, const QString& tablePath);
