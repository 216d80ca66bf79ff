// The grounds. Each covers the whole box, and every painting of one ground meets every other without a seam.
#pragma once

#include "kit/tile_catalogue.h"

void PaintWasteland(CCanvas& canvas);
void PaintAsh(CCanvas& canvas);
void PaintGrass(CCanvas& canvas);
void PaintHivePaving(CCanvas& canvas);
void PaintHiveDeck(CCanvas& canvas);

void PaintDeepWater(CCanvas& canvas);
void PaintShallowWater(CCanvas& canvas);
void PaintThermalWater(CCanvas& canvas);
void PaintLava(CCanvas& canvas);
void PaintToxicPool(CCanvas& canvas);

// The ground cut to a hex that overlaps its neighbours a little.
Painting GroundHex(const Painting& ground);

void AddGroundTiles(CTileCatalogue& tiles);
