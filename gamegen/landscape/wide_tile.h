// Tiles that are larger than the box of their hex.
#pragma once

#include "kit/tile_catalogue.h"

// How far a tile may reach into its neighbours, so that woods, hills and cliffs join up.
constexpr int Overhang = 40;
constexpr QRect OverhangBox{-Overhang, -Overhang, HexSize + 2 * Overhang, HexSize + 2 * Overhang};

// Both the box and the painting count from the corner of the hex's box.
void AddWideTile(CTileCatalogue& tiles, ELayer layer, const QString& name, const Painting& paint,
                 QRect box = OverhangBox);
