// CTileEditLayer: places the tiles of one tile-set layer by hand. The generator leaves such tiles alone.
#pragma once

#include "mapview/edit_layer.h"

// A declaration is enough, as the class only returns a reference.
struct STileSetLayer;

class CTileEditLayer final : public CEditLayer {
public:
    CTileEditLayer(CEditLayerList& list, int tileSetLayer);

    int GetItemCount() const override;
    QSize GetItemSize() const override;
    void DrawItem(QPainter& painter, const QRect& cell, int item) const override;

    EEditResult Apply(SHexCoord hex) override { return Place(hex, SelectedItem()); }
    EEditResult Erase(SHexCoord hex) override { return Place(hex, NoTile); }

    // Adds a picture once per hex that shows it, so the list can hold duplicates.
    void ListPictures(const SHexRange& range, std::vector<const CSpriteImage*>& pictures) const override;

    // Indexes g_TileSet.Layers as well as the Tiles of a hex, so it must be valid for both.
    const int TileSetLayer;

private:
    void DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) override;

    int32_t TileShownAt(SHexCoord hex) const;
    EEditResult Place(SHexCoord hex, int32_t tile) const;
    // Looked up at each call, so no reference into the tile set is kept.
    const STileSetLayer& Tiles() const;
};
