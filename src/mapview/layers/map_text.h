// The texts that layers write on the map.
#pragma once

#include "mapview/canvas/map_canvas.h"

#include <QColor>

// A style's address tells its texts from all others, so it must be a constant that lives for the whole run.
struct SMapTextStyle {
    int LineHeight = 0;
    QRgb Colour = 0;
    bool OnWhite = false;
    bool Wraps = false; // otherwise it is one line, cut with an ellipsis
};

// Writes bold text centred in an area that is counted from the corner of the hex box.
void DrawMapText(CMapCanvas& canvas, QPoint box, const QRect& area, const QString& text, const SMapTextStyle& style);

// Fills the hex box.
void DrawLargeNumber(CMapCanvas& canvas, QPoint box, int32_t number);

// Looks for the font of map texts, which takes long the first time in a run; any thread may do it beforehand.
void FindMapTextFont();
