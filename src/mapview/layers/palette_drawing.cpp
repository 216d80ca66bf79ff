/*
 * Helpers that draw sprites, hex outlines and captions into palette cells. The sprite and outline
 * helpers save and restore the painter, so their changes don't reach the caller.
 */
#include "mapview/layers/palette_drawing.h"

#include "gamedata/sprite_image.h"
#include "gamedata/tile_set.h"
#include "mapview/canvas/hex_layout.h"

void DrawPaletteSprite(QPainter& painter, const CSpriteImage& sprite, int frame, QPoint at, int divisor) {
    const bool dense = painter.device()->devicePixelRatio() > 1;
    // With divisor 2, a dense display gets the full-size frame scaled by 1/2, and another gets the
    // half-size frame at scale 1. Both cover the same area.
    const int sheetDivisor = dense ? 1 : divisor;
    painter.save();
    // Moving comes before scaling, or the position would be scaled too.
    painter.translate(at);
    painter.scale(1.0 * sheetDivisor / divisor, 1.0 * sheetDivisor / divisor);
    sprite.Draw(painter, frame, {0, 0}, sheetDivisor);
    painter.restore();
}

void DrawHexOutline(QPainter& painter, QPoint at) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(0.2);
    painter.drawPolygon(SHexLayout::Of(g_TileSet).Corners().translated(at));
    painter.restore();
}

QString ElidedWords(const QPainter& painter, const QString& text, int width) {
    QStringList words = text.split(' ');
    for (QString& word : words)
        word = painter.fontMetrics().elidedText(word, Qt::ElideRight, width);
    return words.join(' ');
}

void DrawCaption(QPainter& painter, const QRect& box, const QString& text, Qt::Alignment alignment) {
    painter.drawText(box, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, box.width()));
}
