/*
 * Registers a tile whose box may start left of or above its hex, shifting the painter so that
 * paintings still count from the hex's corner.
 */
#include "landscape/wide_tile.h"

void AddWideTile(CTileCatalogue& tiles, ELayer layer, const QString& name, const Painting& paint, QRect box) {
    const Painting shifted = [=](CCanvas& canvas) {
        canvas.Painter.translate(-box.topLeft());
        paint(canvas);
    };
    tiles.Add(
        layer, name, [=] { return Painted(name, shifted, box.size()); }, box.topLeft());
}
