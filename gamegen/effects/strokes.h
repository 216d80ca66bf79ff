// One frame of each effect. The muzzle or the point of impact is the origin, and the shot flies along the x axis.
// The age runs from 0 in the first frame to 1 in the last.
#pragma once

#include "kit/canvas.h"

void PaintGunfire(CCanvas& canvas, double age);
void PaintCannonShot(CCanvas& canvas, double age);
void PaintFlame(CCanvas& canvas, double age);
void PaintRockets(CCanvas& canvas, double age);
void PaintArc(CCanvas& canvas, double age);
void PaintHurledShot(CCanvas& canvas, double age);
void PaintStrike(CCanvas& canvas, double age);

void PaintDust(CCanvas& canvas, double age);
void PaintBlast(CCanvas& canvas, double age);
