// Whole hexes of built-up terrain, painted over any ground. Other dice give another variant.
#pragma once

#include "kit/arrangement.h"

enum class EState { Intact, Ruined };
enum class ELandmark { None, Belfry, Granary, Eagles };

struct SWorks {
    QColor Walls;
    QColor Roofs;
};

constexpr SWorks Brickworks{{177, 100, 78}, Colour::Steel};
constexpr SWorks Steelworks{{132, 142, 158}, {92, 146, 138}};

// The trodden or scorched ground beneath a site.
void DrawYard(CCanvas& canvas, const QColor& colour, EState state = EState::Intact);
SProp Tents(int count, double radius, EState state);
SProp Hearth(EState state);

void PaintSettlement(CCanvas& canvas, EState state, ELandmark landmark);
void PaintCamp(CCanvas& canvas, EState state);
void PaintFactory(CCanvas& canvas, EState state, const SWorks& works);
void PaintOreMine(CCanvas& canvas);
void PaintFortification(CCanvas& canvas, int bunkers, int guns);
void PaintStrongpoint(CCanvas& canvas);
// A strongpoint whose walls go on to the one in the hex to the east.
void PaintStrongpointWing(CCanvas& canvas);
void PaintTrenches(CCanvas& canvas);
void PaintMachineGraveyard(CCanvas& canvas, const QColor& metal);
