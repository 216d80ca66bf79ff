// CSpecialHexesEditLayer: sets and clears marks on hexes, such as that of a victory hex. A hex can carry several.
#pragma once

#include "gamedata/sprite_image.h"
#include "mapview/edit_layer.h"

class CSpecialHexesEditLayer final : public CEditLayer {
public:
    static constexpr const char* PictureFile = "Editor/special.png";

    CSpecialHexesEditLayer(CEditLayerList& list, const QString& name)
        : CEditLayer(list, ELayerKind::SpecialHexes, name) {}

    std::vector<SPalettePicture> PalettePictures() override;
    int GetItemCount() const override { return m_Marks.FrameCount(); }
    void DrawItem(QPainter& painter, const QRect& cell, int item) const override;

    // Both touch only the selected mark.
    EEditResult Apply(SHexCoord hex) override { return SetMark(hex, true); }
    EEditResult Erase(SHexCoord hex) override { return SetMark(hex, false); }

private:
    void DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) override;
    EEditResult SetMark(SHexCoord hex, bool set) const;

    CSpriteImage m_Marks;
};
