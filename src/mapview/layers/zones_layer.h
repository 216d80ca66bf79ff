// CZonesEditLayer: puts hexes into zones, which scripts and units refer to. The map shows only the selected zone.
#pragma once

#include "mapview/layers/list_layer.h"

class CZonesEditLayer final : public CNumberEditLayer {
public:
    CZonesEditLayer(CEditLayerList& list, const QString& name) : CNumberEditLayer(list, ELayerKind::Zones, name) {}

    int GetItemCount() const override { return ZoneCount; }
    QString GetItemText(int zone) const override;

    EEditResult Apply(SHexCoord hex) override { return SetMembership(hex, true); }
    EEditResult Erase(SHexCoord hex) override { return SetMembership(hex, false); }

    void Notify(ELayerNotice notice) override;
    void OnItemContextMenu(QWidget* sideBar, QPoint screenPoint) override;

private:
    using HexCounts = std::array<int64_t, ZoneCount>;

    std::optional<int32_t> NumberOf(const SScnHex& hex) const override;
    EEditResult SetMembership(SHexCoord hex, bool member);
    void Rename(int zone);
    HexCounts& Counts() const;

    // Counted once for each map, and then kept up to date.
    mutable std::optional<HexCounts> m_Counts;
};
