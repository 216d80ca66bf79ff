/*
 * Draws a range hex by hex through the concrete layer, which can turn down the whole range
 * beforehand; a hidden layer is not asked.
 */
#include "mapview/edit_layer.h"

#include "gamedata/tile_set.h"
#include "mapview/edit_layer_list.h"

QSize CEditLayer::GetItemSize() const {
    return g_TileSet.HexSize();
}

void CEditLayer::Draw(CMapCanvas& canvas, const SHexRange& range) {
    if (m_Shown && BeginDrawing(range))
        range.ForEach([&](SHexCoord hex) { DrawHex(canvas, canvas.Layout().BoxOrigin(hex), hex); });
}

int CEditLayer::SelectedItem() const {
    return m_List.GetSelectedItem();
}
