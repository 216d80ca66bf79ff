// The status bar's three texts for the hex under the pointer.
#pragma once

#include "scenario/hex_geometry.h"

#include <QString>

QString PositionStatus(SHexCoord hex);

// Empty unless a unit is selected.
QString LineOfSightStatus(SHexCoord hex);

// Empty unless the hex's active slot holds a unit.
QString UnitStatus(SHexCoord hex);
