// CFlagsEditLayer: marks who owns a hex. The first item is the neutral flag, so the last faction has none.
#pragma once

#include "gamedata/sprite_image.h"
#include "mapview/edit_layer.h"

class CFlagsEditLayer final : public CEditLayer {
public:
    CFlagsEditLayer(CEditLayerList& list, const QString& name) : CEditLayer(list, ELayerKind::Flags, name) {}

    std::vector<SPalettePicture> PalettePictures() override;
    int GetItemCount() const override { return static_cast<int>(m_Flags.size()); }
    QSize GetItemSize() const override { return {256, 256}; }
    void DrawItem(QPainter& painter, const QRect& cell, int item) const override;

    EEditResult Apply(SHexCoord hex) override {
        return Assign(g_Scenario.GetHex(hex).Flag, NeutralFlag + SelectedItem());
    }
    EEditResult Erase(SHexCoord hex) override { return Assign(g_Scenario.GetHex(hex).Flag, NoFlag); }

private:
    void DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) override;

    CSpriteImageArray m_Flags;
};
