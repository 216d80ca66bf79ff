// CUnitsEditLayer: places, selects, moves, copies and deletes units. Its palette holds the unit types that pass the
// unit filter.
#pragma once

#include "mapview/edit_layer.h"
#include "mapview/layers/units/unit_painter.h"

class CUnitsEditLayer final : public CEditLayer {
public:
    CUnitsEditLayer(CEditLayerList& list, const QString& name);

    int GetItemCount() const override { return CountOf(m_Palette); }
    QSize GetItemSize() const override;
    void DrawItem(QPainter& painter, const QRect& cell, int item) const override;

    // Moves the selected unit here; or gives the hex's unit a transport, selects it or changes its type; or places one.
    EEditResult Apply(SHexCoord hex) override;

    // Cancels the selection; or takes a transport away; or deletes the hex's unit.
    EEditResult Erase(SHexCoord hex) override;

    // Edits the hex's unit, or copies the selected unit to an empty hex.
    EEditResult ApplySecondary(SHexCoord hex) override;

    void Notify(ELayerNotice notice) override;
    bool HasOptions() const override { return true; }
    void ShowOptions() override;

    void ListPictures(const SHexRange& range, std::vector<const CSpriteImage*>& pictures) const override {
        ListUnitPictures(m_Icons, range, pictures);
    }

private:
    bool BeginDrawing(const SHexRange& range) override;
    void DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) override { m_Painter->DrawHex(canvas, box, hex); }

    void RebuildPalette();
    void RefreshPalette();
    bool PassesFilter(const SUnitType& type) const;

    // Null if the palette is empty, or if the table has lost that type.
    const SUnitType* TypeOfItem(int item) const;

    EEditResult MoveSelectedUnit(SHexCoord target);
    EEditResult CancelSelection();
    EEditResult PlaceOrRetype(SScnHex& hex, const SUnitType& type);
    EEditResult DeleteUnit(SScnHex& hex);
    EEditResult UnitsChanged();

    QStringList m_Palette; // unit type IDs
    mutable CUnitIconCache m_Icons;
    std::optional<CUnitPainter> m_Painter;
};
