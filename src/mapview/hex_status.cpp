/*
 * Composes each text afresh from the global scenario, selection and type tables, and keeps nothing
 * between calls.
 */
#include "mapview/hex_status.h"

#include "gamedata/unit_type_table.h"
#include "mapview/line_of_sight.h"
#include "mapview/view_options.h"
#include "platform/text_format.h"

QString PositionStatus(SHexCoord hex) {
    return Format("%s (%d,%d)", g_Scenario.GetHexString(hex), hex.X, hex.Y);
}

QString LineOfSightStatus(SHexCoord hex) {
    if (g_SelectedUnitHex == NoHex)
        return {};
    return Format("Blocked LOS: %d%%", GetBlockedLosPercent(g_Scenario, g_TerrainTypes, g_SelectedUnitHex, hex));
}

QString UnitStatus(SHexCoord hex) {
    const SScnUnit* unit = g_Scenario.GetHex(hex).Units[g_ActiveUnitSlot].Get();
    if (!unit)
        return {};
    QString text = unit->Name.isEmpty() ? QString() : unit->Name + ' ';
    // Types that the table does not know are passed over. A unit named Alpha with one known type,
    // Inf, and an entrenchment of 2 gives "Alpha [Inf] Ent:2".
    for (const QString& id : unit->TypeIds())
        if (const SUnitType* type = g_UnitTypes.FindById(id))
            text += Format("[%s] ", type->ShortName);
    return text + Format("Ent:%d", unit->Entrenchment);
}
