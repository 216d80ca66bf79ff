// Whole hexes of built-up terrain, painted over any ground. Other dice give another variant.
#pragma once

#include "kit/canvas.h"

enum class EState { Intact, Ruined };

void PaintSettlement(CCanvas& canvas, EState state);
void PaintCamp(CCanvas& canvas, EState state);
void PaintFactory(CCanvas& canvas, EState state);
void PaintOreMine(CCanvas& canvas);
void PaintFortification(CCanvas& canvas);
void PaintStrongpoint(CCanvas& canvas);
void PaintTrenches(CCanvas& canvas);
void PaintMachineGraveyard(CCanvas& canvas);
