// Where grounds meet: merges, coasts and docks, each a block with a tile for every set of bordering sides.
#pragma once

#include "kit/tile_catalogue.h"

void AddEdgeTiles(CTileCatalogue& tiles);
