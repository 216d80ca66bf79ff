// The tiles of everything that runs from hex to hex.
#pragma once

#include "kit/tile_catalogue.h"

// With their springs, confluences and mouths.
void AddRiverTiles(CTileCatalogue& tiles);
// With their junctions and bridges, and trails and monorails for placing by hand.
void AddRoadTiles(CTileCatalogue& tiles);
// Trenches, the hive's walls and its shafts.
void AddWorksTiles(CTileCatalogue& tiles);
