// The tiles of all that stands on the ground.
#pragma once

#include "kit/tile_catalogue.h"

// How far a tile may reach into its neighbours, so that woods, hills and cliffs join up.
constexpr int Overhang = 40;

// Woods, hills, towns and the other overlay terrains.
void AddOverlayTiles(CTileCatalogue& tiles);
// Cliffs, gentle slopes and the hive's hallways.
void AddSlopeTiles(CTileCatalogue& tiles);
// Mountains, volcanoes and what takes their place in a hive.
void AddPeakTiles(CTileCatalogue& tiles);
// Lava and shallow water, to be laid over the generated ground by hand.
void AddCoverTiles(CTileCatalogue& tiles);
