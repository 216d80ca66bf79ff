/*
 * Turns a text and a style into a stamp that the canvas places on a hex, with PaintText doing the
 * painting. The texts are cut to a fixed length first, and empty ones are dropped.
 */
#include "mapview/layers/map_text.h"

#include <QPainter>

namespace {

constexpr SMapTextStyle LargeNumberStyle{.LineHeight = 100, .Colour = qRgb(0, 0, 255)};

// More than any hex has room for.
constexpr int LongestText = 200;

QFont FontFor(const SMapTextStyle& style) {
    constexpr double LineHeightInEms = 1.117;
    QFont font;
    font.setFamilies({"Arial", "Liberation Sans"});
    // The style gives a line height but Qt wants the em size: 100 / 1.117 is rounded to 90 pixels.
    font.setPixelSize(qRound(style.LineHeight / LineHeightInEms));
    font.setBold(true);
    return font;
}

void PaintText(QPainter& painter, const QRect& area, const QString& text, const SMapTextStyle& style) {
    painter.setFont(FontFor(style));
    painter.setPen(QColor(style.Colour));
    painter.setBackground(Qt::white);
    painter.setBackgroundMode(style.OnWhite ? Qt::OpaqueMode : Qt::TransparentMode);
    if (!style.Wraps) {
        const QString line = painter.fontMetrics().elidedText(text, Qt::ElideRight, area.width());
        painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, line);
        return;
    }
    // Of a text that is too long, the beginning is what should show.
    constexpr int Flags = Qt::AlignHCenter | Qt::TextWordWrap;
    // Measured with the same flags as the drawing, or the wrapping could differ.
    const bool fits = painter.boundingRect(area, Flags, text).height() <= area.height();
    painter.drawText(area, Flags | (fits ? Qt::AlignVCenter : Qt::AlignTop), text);
}

} // namespace

void DrawMapText(CMapCanvas& canvas, QPoint box, const QRect& area, const QString& text, const SMapTextStyle& style) {
    if (text.isEmpty())
        return;
    const QString shown = text.left(LongestText);
    // The top of the area is part of the key because one style and text can be drawn at two
    // heights. The callback refers to locals, so it must run before this function returns.
    canvas.DrawStamp({{.Artist = &style, .First = area.top(), .Text = shown}, area}, box,
                     [&](QPainter& painter) { PaintText(painter, area, shown, style); });
}

void FindMapTextFont() {
    // Asking for metrics makes Qt match the families to a real font.
    QFontMetrics(FontFor(LargeNumberStyle)).height();
}

void DrawLargeNumber(CMapCanvas& canvas, QPoint box, int32_t number) {
    DrawMapText(canvas, box, {{0, 0}, canvas.Layout().BoxSize()}, QString::number(number), LargeNumberStyle);
}
