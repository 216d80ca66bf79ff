#include "mapview/layers/tile_layer.h"

#include "gamedata/tile_set.h"
#include "platform/containers.h"

#include <QPainter>

CTileEditLayer::CTileEditLayer(CEditLayerList& list, int tileSetLayer)
    : CEditLayer(list, ELayerKind::Tile, g_TileSet.Layers[tileSetLayer].Name), TileSetLayer(tileSetLayer) {}

int CTileEditLayer::GetItemCount() const {
    return CountOf(Tiles().Images);
}

QSize CTileEditLayer::GetItemSize() const {
    return {g_TileSet.TileWidth / 2, g_TileSet.TileHeight / 2};
}

void CTileEditLayer::DrawItem(QPainter& painter, const QRect& cell, int item) const {
    painter.drawImage(cell, Tiles().Images[item].Sheet());
}

void CTileEditLayer::DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) {
    const STileSetLayer& tiles = Tiles();
    const int32_t stored = g_Scenario.GetHex(hex).Tiles[TileSetLayer];
    if (stored == NoTile || tiles.Images.empty())
        return;
    const int32_t tile = IsIndexOf(tiles.Images, stored) ? stored : 0;
    canvas.DrawSprite(tiles.Images[tile], 0, box, tiles.Offsets[tile]);
}

EEditResult CTileEditLayer::Place(SHexCoord hex, int32_t tile) const {
    SScnHex& content = g_Scenario.GetHex(hex);
    const EEditResult result = Assign(content.Tiles[TileSetLayer], tile);
    if (result != EEditResult::Unchanged)
        AssignBits(content.HandPlacedMask, HandPlacedBit(TileSetLayer), tile != NoTile);
    return result;
}

const STileSetLayer& CTileEditLayer::Tiles() const {
    return g_TileSet.Layers[TileSetLayer];
}
