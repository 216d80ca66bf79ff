// Things that grow. `size` is about half a plant's width.
#pragma once

#include "kit/canvas.h"

void DrawTree(CCanvas& canvas, QPointF foot, double size, const QColor& leaves);
void DrawPalm(CCanvas& canvas, QPointF foot, double size, const QColor& leaves);
void DrawDeadTree(CCanvas& canvas, QPointF foot, double size, const QColor& bark);
void DrawReeds(CCanvas& canvas, QPointF foot, double size, const QColor& leaves);
// Thorny tendrils that curl up from one root.
void DrawClaspWeed(CCanvas& canvas, QPointF foot, double size, const QColor& colour);
// A stalk with a glowing cap.
void DrawLanternCap(CCanvas& canvas, QPointF foot, double size, const QColor& colour);
// A toothed mouth in a ring of fleshy petals.
void DrawMaw(CCanvas& canvas, QPointF centre, double size, const QColor& colour);
