/*
 * Keeps zone membership as one bit for each zone in a hex's mask, and the number of hexes in each
 * zone beside it. The counts are made when first asked for, adjusted by each edit and dropped when
 * the map is rebuilt. They appear in the palette's texts, so a change of them emits
 * PaletteChanged.
 */
#include "mapview/layers/zones_layer.h"

#include "dialogs/classic/quick_add_string_dialog.h"
#include "mapview/edit_layer_list.h"
#include "platform/text_format.h"
#include "scenario/code_texts.h"

#include <QMenu>

#include <bit>

QString CZonesEditLayer::GetItemText(int zone) const {
    const int64_t count = Counts()[zone];
    return g_Scenario.GetZoneName(zone) + (count > 0 ? Format(" (Hexes: %d)", count) : QString());
}

void CZonesEditLayer::Notify(ELayerNotice notice) {
    CNumberEditLayer::Notify(notice);
    if (MapWasRebuilt(notice)) {
        m_Counts.reset();
        emit List().PaletteChanged();
    }
}

void CZonesEditLayer::OnItemContextMenu(QWidget* sideBar, QPoint screenPoint) {
    QMenu menu(sideBar);
    menu.addAction("Rename");
    // The menu has a single action, so any choice means renaming; a dismissed menu gives null.
    if (menu.exec(screenPoint))
        Rename(SelectedItem());
}

std::optional<int32_t> CZonesEditLayer::NumberOf(const SScnHex& hex) const {
    const int zone = SelectedItem();
    // Bit 0 is shown as 1, bit 1 as 2 and so on.
    return hex.ZoneMask & (1U << zone) ? std::optional(zone + 1) : std::nullopt;
}

EEditResult CZonesEditLayer::SetMembership(SHexCoord hex, bool member) {
    const int zone = SelectedItem();
    // Fetched before the mask changes: a first count made afterwards would already include this
    // hex, and the adjustment below would count it twice.
    int64_t& count = Counts()[zone];
    const EEditResult result = AssignBits(g_Scenario.GetHex(hex).ZoneMask, 1U << zone, member);
    if (result != EEditResult::Unchanged) {
        count += member ? 1 : -1;
        emit List().PaletteChanged();
    }
    return result;
}

void CZonesEditLayer::Rename(int zone) {
    CQuickAddStringDlg dialog(DefaultZoneName(zone), "Rename Zone");
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Kept for comparison, so that accepting an unchanged name does not mark the document as
    // changed.
    const std::vector<QString> before = g_Scenario.ZoneNames;
    g_Scenario.SetZoneName(zone, dialog.Text);
    if (g_Scenario.ZoneNames != before)
        emit List().DocumentChanged();
    emit List().PaletteChanged();
}

CZonesEditLayer::HexCounts& CZonesEditLayer::Counts() const {
    if (!m_Counts) {
        HexCounts& counts = m_Counts.emplace();
        // Each round clears the lowest set bit: a mask of binary 1010 counts zone 1, becomes 1000,
        // counts zone 3 and ends at 0.
        for (const SScnHex& hex : g_Scenario.Hexes)
            for (uint32_t zones = hex.ZoneMask; zones != 0; zones &= zones - 1)
                ++counts[std::countr_zero(zones)];
    }
    return *m_Counts;
}
