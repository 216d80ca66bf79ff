// CTerrainEditLayer: paints each hex's base terrain and the overlay terrain on it.
#pragma once

#include "gamedata/sprite_image.h"
#include "mapview/edit_layer.h"

class CTerrainEditLayer final : public CEditLayer {
public:
    CTerrainEditLayer(CEditLayerList& list, const QString& name) : CEditLayer(list, ELayerKind::Terrain, name) {}

    std::vector<SPalettePicture> PalettePictures() override;
    int GetItemCount() const override { return Terrain::Count; }
    QSize GetItemSize() const override;
    void DrawItem(QPainter& painter, const QRect& cell, int item) const override;

    // All three work on the base or on the overlay, whichever the selected terrain is.
    EEditResult Apply(SHexCoord hex) override;
    EEditResult Erase(SHexCoord hex) override;
    EEditResult ApplySecondary(SHexCoord hex) override;

private:
    void DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) override;

    int32_t SScnHex::*SelectedField() const;
    static EEditResult SetTerrain(SScnHex& hex, int32_t SScnHex::*field, int32_t terrain);

    CSpriteImageArray m_Images{Terrain::Count};
};
