// CTerrainFeaturesEditLayer: draws rivers, roads and rails. Each click joins a hex to the one clicked before it.
#pragma once

#include "gamedata/sprite_image.h"
#include "mapview/edit_layer.h"

class CTerrainFeaturesEditLayer final : public CEditLayer {
public:
    static constexpr const char* PictureFile = "Editor/terrain_features.png";

    CTerrainFeaturesEditLayer(CEditLayerList& list, const QString& name)
        : CEditLayer(list, ELayerKind::TerrainFeatures, name) {}

    std::vector<SPalettePicture> PalettePictures() override;
    int GetItemCount() const override;
    QSize GetItemSize() const override { return {128, 128}; }
    void DrawItem(QPainter& painter, const QRect& cell, int item) const override;

    EEditResult Apply(SHexCoord hex) override;

    // Also takes away the neighbours' halves of the hex's connections.
    EEditResult Erase(SHexCoord hex) override;

    void Notify(ELayerNotice notice) override;

private:
    void DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) override;

    CSpriteImage m_Image;
    SHexCoord m_LastHex = NoHex;
};
