/*
 * Draws the rows of text palettes as indented captions, and writes a number on each hex that has
 * one for the layer in use.
 */
#include "mapview/layers/list_layer.h"

#include "mapview/edit_layer_list.h"
#include "mapview/layers/map_text.h"
#include "mapview/layers/palette_drawing.h"

void CListEditLayer::DrawItem(QPainter& painter, const QRect& cell, int item) const {
    constexpr int Indent = 6;
    DrawCaption(painter, cell.adjusted(Indent, 0, 0, 0), GetItemText(item), Qt::AlignLeft);
}

void CNumberEditLayer::Notify(ELayerNotice notice) {
    using enum ELayerNotice;
    // The numbers show only for the current layer, so the map has to be redrawn when that changes.
    if (notice == ItemSelected || notice == Activated || notice == Deactivated)
        emit List().MapChanged();
}

bool CNumberEditLayer::BeginDrawing(const SHexRange&) {
    return &List().GetCurrentLayer() == this;
}

void CNumberEditLayer::DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) {
    if (const auto number = NumberOf(g_Scenario.GetHex(hex)))
        DrawLargeNumber(canvas, box, *number);
}
