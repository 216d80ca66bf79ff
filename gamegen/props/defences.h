// Field works, and what war leaves lying about.
#pragma once

#include "kit/solid.h"

// Painters for defences and debris that draw straight onto the canvas, so callers should paint
// farther pieces first; those taking a line follow its path, the others stand at the given place.
void DrawSandbags(CCanvas& canvas, const QPainterPath& line, int courses);
void DrawTrench(CCanvas& canvas, const QPainterPath& line);
void DrawTankTrap(CCanvas& canvas, QPointF foot);
void DrawBunker(CCanvas& canvas, QPointF foot, double radius, const QColor& colour);
// The barrel points along the site's x axis.
void DrawTurret(CCanvas& canvas, const SSite& site, double radius, const QColor& colour);
// A crenellated tower.
void DrawTower(CCanvas& canvas, QPointF foot, double radius, double height, const QColor& colour);

void DrawWreck(CCanvas& canvas, const SSite& site, const QColor& colour);
void DrawCog(CCanvas& canvas, QPointF centre, double radius, const QColor& colour);
