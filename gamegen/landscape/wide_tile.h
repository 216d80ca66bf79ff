// Tiles that are larger than the box of their hex.
#pragma once

#include "kit/tile_catalogue.h"

// How far a tile may reach into its neighbours, so that woods, hills and cliffs join up.
constexpr int Overhang = 40;
constexpr QRect OverhangBox{-Overhang, -Overhang, HexSize + 2 * Overhang, HexSize + 2 * Overhang};

// The pattern with 01 for index 0, 02 for index 1 and so on in place of "%1", if it has one.
QString Numbered(QString pattern, int index);

// Both the box and the painting count from the corner of the hex's box.
void AddWideTile(CTileCatalogue& tiles, ELayer layer, const QString& name, const Painting& paint,
                 QRect box = OverhangBox);
