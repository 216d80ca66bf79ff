// CStringEditLayer: labels hexes with the scenario's map strings.
#pragma once

#include "mapview/layers/list_layer.h"

class CStringEditLayer final : public CListEditLayer {
public:
    CStringEditLayer(CEditLayerList& list, const QString& name) : CListEditLayer(list, ELayerKind::Strings, name) {}

    int GetItemCount() const override { return static_cast<int>(g_Scenario.Strings.size()); }
    QString GetItemText(int item) const override { return g_Scenario.Strings[item]; }

    // A body of water, a pool or a hive is labelled as a whole.
    EEditResult Apply(SHexCoord hex) override;
    EEditResult Erase(SHexCoord hex) override { return Assign(g_Scenario.GetHex(hex).StringIndex, NoString); }

    // Asks for a new string, and gives it to the hex.
    EEditResult ApplySecondary(SHexCoord hex) override;

    void Notify(ELayerNotice notice) override;

private:
    void DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) override;
};
