// Whole hexes of natural terrain, painted over any ground. Other dice give another variant.
#pragma once

#include "kit/canvas.h"

void PaintCliff(CCanvas& canvas);
void PaintGentleSlope(CCanvas& canvas);
void PaintMountain(CCanvas& canvas, const QColor& rock);
void PaintVolcano(CCanvas& canvas);
void PaintCraters(CCanvas& canvas, const QColor& soil, double radius, int count);
void PaintHills(CCanvas& canvas);
void PaintCrags(CCanvas& canvas, const QColor& rock, int spires);
void PaintBoulders(CCanvas& canvas, const QColor& rock);
void PaintShiftingSand(CCanvas& canvas, const QColor& sand);
void PaintSinkholes(CCanvas& canvas, const QColor& sand);

// How far plants keep from the rim: so far that they stay in the hex, or so little that they mingle with the next.
constexpr double Contained = 38;
constexpr double Joining = 7;

struct SWood {
    int Trees = 0;
    double TreeSize = 0;
    double Spacing = 0;
    double Gloom = 0; // how dark leaves and floor are, from 0 to 1
};

constexpr SWood SparseWood{10, 23, 58, 0};
constexpr SWood NormalWood{32, 25, 35, 0.45};
constexpr SWood DenseWood{44, 29, 30, 1};

void PaintJungle(CCanvas& canvas, const SWood& wood, double margin);
void PaintDeadWood(CCanvas& canvas, const SWood& wood);
void PaintSwamp(CCanvas& canvas, double margin);
void PaintClaspWeed(CCanvas& canvas);
void PaintMonster(CCanvas& canvas);
void PaintMonsterBrood(CCanvas& canvas);
void PaintAlienPlants(CCanvas& canvas);
