// Whole hexes of natural terrain, painted over any ground. Other dice give another variant.
#pragma once

#include "kit/canvas.h"

void PaintCliff(CCanvas& canvas);
void PaintGentleSlope(CCanvas& canvas);
void PaintMountain(CCanvas& canvas, const QColor& rock);
void PaintVolcano(CCanvas& canvas);
void PaintCraters(CCanvas& canvas);
void PaintHills(CCanvas& canvas);
void PaintCrags(CCanvas& canvas, const QColor& rock);
void PaintBoulders(CCanvas& canvas, const QColor& rock);
void PaintShiftingSand(CCanvas& canvas, const QColor& sand);

struct SWood {
    int Trees = 0;
    double TreeSize = 0;
    double Spacing = 0;
    double Gloom = 0; // how dark leaves and floor are, from 0 to 1
};

constexpr SWood SparseWood{7, 24, 56, 0};
constexpr SWood NormalWood{19, 25, 37, 0.45};
constexpr SWood DenseWood{40, 28, 27, 1};

void PaintJungle(CCanvas& canvas, const SWood& wood);
void PaintSwamp(CCanvas& canvas);
void PaintClaspWeed(CCanvas& canvas);
void PaintMonster(CCanvas& canvas);
void PaintAlienPlants(CCanvas& canvas);
