#include "landscape/wide_tile.h"

QString Numbered(QString pattern, int index) {
    return pattern.replace("%1", QString::number(index + 1).rightJustified(2, '0'));
}

void AddWideTile(CTileCatalogue& tiles, ELayer layer, const QString& name, const Painting& paint, QRect box) {
    const Painting shifted = [=](CCanvas& canvas) {
        canvas.Painter.translate(-box.topLeft());
        paint(canvas);
    };
    tiles.Add(
        layer, name, [=] { return Painted(name, shifted, box.size()); }, box.topLeft());
}
