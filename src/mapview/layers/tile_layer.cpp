/*
 * Edits and draws one layer of the tile set. The layer number picks both the images and the entry
 * in each hex's Tiles. Listing and drawing both ask TileShownAt, so they agree on the picture.
 */
#include "mapview/layers/tile_layer.h"

#include "gamedata/tile_set.h"
#include "platform/containers.h"

#include <QPainter>

// The name is read here, so the tile set must be filled before the layer is made.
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

void CTileEditLayer::ListPictures(const SHexRange& range, std::vector<const CSpriteImage*>& pictures) const {
    range.ForEach([&](SHexCoord hex) {
        if (const int32_t tile = TileShownAt(hex); tile != NoTile)
            pictures.push_back(&Tiles().Images[tile]);
    });
}

void CTileEditLayer::DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) {
    if (const int32_t tile = TileShownAt(hex); tile != NoTile)
        canvas.DrawSprite(Tiles().Images[tile], 0, box, Tiles().Offsets[tile]);
}

int32_t CTileEditLayer::TileShownAt(SHexCoord hex) const {
    const int32_t stored = g_Scenario.GetHex(hex).Tiles[TileSetLayer];
    if (stored == NoTile || Tiles().Images.empty())
        return NoTile;
    // A number beyond the images shows tile 0 instead: 12 does so in a layer of 10. The check for
    // an empty layer above makes 0 a valid index.
    return IsIndexOf(Tiles().Images, stored) ? stored : 0;
}

EEditResult CTileEditLayer::Place(SHexCoord hex, int32_t tile) const {
    SScnHex& content = g_Scenario.GetHex(hex);
    const EEditResult result = Assign(content.Tiles[TileSetLayer], tile);
    // The bit follows the tile: placing one sets it, erasing clears it.
    if (result != EEditResult::Unchanged)
        AssignBits(content.HandPlacedMask, HandPlacedBit(TileSetLayer), tile != NoTile);
    return result;
}

const STileSetLayer& CTileEditLayer::Tiles() const {
    return g_TileSet.Layers[TileSetLayer];
}
