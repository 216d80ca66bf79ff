// Dwellings and works. A building's front looks along its site's y axis; turns of up to an eighth keep it in view.
#pragma once

#include "kit/solid.h"

struct SBuilding {
    SSite Site;
    double Width = 50;
    double Depth = 34;
    double Height = 22;
    QColor Walls = Colour::Plaster;
    QColor Roof = Colour::Brick;
};

void DrawHouse(CCanvas& canvas, const SBuilding& house);
// A shed with a saw-tooth roof.
void DrawHall(CCanvas& canvas, const SBuilding& hall);
// What is left of either.
void DrawRuin(CCanvas& canvas, const SBuilding& ruin);

void DrawTent(CCanvas& canvas, QPointF foot, double radius, const QColor& hide);
void DrawBurntTent(CCanvas& canvas, QPointF foot, double radius, const QColor& hide);
void DrawCampfire(CCanvas& canvas, QPointF foot);

void DrawChimney(CCanvas& canvas, QPointF foot, double height, const QColor& colour);
void DrawSilo(CCanvas& canvas, QPointF foot, double radius, const QColor& colour);
void DrawSmoke(CCanvas& canvas, QPointF source, double size, const QColor& colour);
// The winding tower over a mine shaft.
void DrawHeadframe(CCanvas& canvas, QPointF foot, double height);
