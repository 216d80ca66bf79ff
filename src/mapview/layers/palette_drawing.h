// What the layers' palettes draw their cells with.
#pragma once

#include <QPainter>

class CSpriteImage;

// Draws a frame at 1/divisor of its size, with all the detail that the display can show.
void DrawPaletteSprite(QPainter& painter, const CSpriteImage& sprite, int frame, QPoint at, int divisor = 1);

// Shows where on its hex a small picture will lie.
void DrawHexOutline(QPainter& painter, QPoint at);

// Cuts each word that is wider than the room for it with an ellipsis, for text that wraps.
QString ElidedWords(const QPainter& painter, const QString& text, int width);

// One line, cut with an ellipsis if it is too long.
void DrawCaption(QPainter& painter, const QRect& box, const QString& text, Qt::Alignment alignment = Qt::AlignHCenter);
