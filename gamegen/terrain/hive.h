// What stands inside a hive. Other dice give another variant.
#pragma once

#include "terrain/sites.h"

constexpr QColor HiveLamp{150, 232, 226};

void PaintTenements(CCanvas& canvas, EState state);
// Tents pitched among freight.
void PaintSquat(CCanvas& canvas, EState state);
void PaintStores(CCanvas& canvas);
void PaintBarricade(CCanvas& canvas);
void PaintPillar(CCanvas& canvas);
void PaintVentilationShaft(CCanvas& canvas);
// Covers the hex, and meets its neighbours without a seam.
void PaintHiveRoof(CCanvas& canvas);
// Covers the hex and all six around it.
void PaintGreatHall(CCanvas& canvas);
