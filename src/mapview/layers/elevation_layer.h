// CElevationEditLayer: sets the level of hexes. There is nothing to erase, since every hex has one.
#pragma once

#include "mapview/layers/list_layer.h"

class CElevationEditLayer final : public CNumberEditLayer {
public:
    static constexpr int HighestLevel = 20;

    CElevationEditLayer(CEditLayerList& list, const QString& name)
        : CNumberEditLayer(list, ELayerKind::Elevation, name) {}

    int GetItemCount() const override { return HighestLevel + 1; }
    QString GetItemText(int item) const override { return QString::number(item); }

    EEditResult Apply(SHexCoord hex) override { return Assign(g_Scenario.GetHex(hex).Elevation, SelectedItem()); }
    EEditResult Erase(SHexCoord) override { return EEditResult::Unchanged; }

    // Sets the whole connected area of the hex's level.
    EEditResult ApplySecondary(SHexCoord hex) override {
        return EditRegion(hex, &SScnHex::Elevation,
                          [level = SelectedItem()](SScnHex& each) { return Assign(each.Elevation, level); });
    }

private:
    std::optional<int32_t> NumberOf(const SScnHex& hex) const override { return hex.Elevation; }
};
