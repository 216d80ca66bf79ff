/*
 * Gives both arrays their full length, filled with NoDirection and NoTile for "nothing here".
 */
#include "scenario/hex.h"

#include "gamedata/terrain_table.h"
#include "gamedata/tile_set.h"

SScnHex MakeFreshHex() {
    SScnHex hex;
    hex.Features.resize(std::ssize(g_TerrainFeatures), NoDirection);
    hex.Tiles.resize(GetTileSetLayerCount(), NoTile);
    return hex;
}
