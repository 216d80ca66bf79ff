// Rocks and the shapes of the land. `foot` is the middle of where a thing meets the ground.
#pragma once

#include "kit/canvas.h"

void DrawRock(CCanvas& canvas, QPointF foot, double radius, double height, const QColor& colour);
void DrawRubble(CCanvas& canvas, QPointF centre, double spread, int count, const QColor& colour);
// Bare or stained ground beneath a group of props.
void DrawPatch(CCanvas& canvas, QPointF centre, double radius, const QColor& colour);

void DrawMountain(CCanvas& canvas, QPointF foot, double radius, double height, const QColor& colour);
void DrawVolcano(CCanvas& canvas, QPointF foot, double radius, double height, const QColor& colour);
// A rock face that hangs below a brink running from left to right, and dwindles towards both ends.
void DrawCliff(CCanvas& canvas, const QPolygonF& brink, double height, const QColor& colour);

// These are mostly light and shade, so they take on the colour of the ground beneath.
void DrawHill(CCanvas& canvas, QPointF foot, double radius, double height);
void DrawCrater(CCanvas& canvas, QPointF centre, double radius, const QColor& soil);
void DrawSlope(CCanvas& canvas, QPointF left, QPointF right, double height);
void DrawSandWhirl(CCanvas& canvas, QPointF centre, double radius, const QColor& colour);
