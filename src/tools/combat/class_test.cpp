/*
 * Writes an HTML table with a row for each selected attacker and a column for each selected
 * defender, and the predicted losses of their engagement in the cells. One simulator with its log
 * switched off serves all pairs. Each engagement overwrites the outcome of the one before, so
 * AppendCell must read it before the next pair is resolved. The first refusal ends the test and
 * empties the report.
 */
#include "tools/combat/class_test.h"

#include "tools/combat/combat_sim.h"

#include <cstdio>

namespace {

// Fights that are each small enough can still add up to minutes.
constexpr int64_t MaxTotalShots = 500'000'000;

using UnitList = std::vector<SCombatUnit>;

// The units point to their types in the table, so the table must outlive the list.
UnitList Select(const CUnitTypeTable& types, const SUnitTypeSelection& selection) {
    const auto matches = [](int32_t wanted, int32_t code) {
        return wanted == SUnitTypeSelection::Any || wanted == code;
    };
    UnitList units;
    for (const SUnitType* type : types)
        if (matches(selection.Faction, type->Faction) && matches(selection.Class, type->Class))
            units.push_back(AtFullStrength(*type));
    return units;
}

QByteArray Heading(const SCombatUnit& unit) {
    // Escaping comes first, since it would otherwise turn the ampersand of each "&nbsp;" into
    // text.
    return "<th>" + ToAnsi(unit.Type->ShortName.toHtmlEscaped()).replace(' ', "&nbsp;") + "</th>";
}

QByteArray HeadRow(const UnitList& defenders) {
    QByteArray row = "<tr><th>&nbsp;</th>";
    for (const SCombatUnit& defender : defenders)
        row += Heading(defender);
    return row + "</tr>";
}

// The share of its hit points that a unit lost, from 0 to 255.
unsigned Shade(const SUnitType& type, const SCombatLosses& losses) {
    const int64_t total = int64_t{type.MaxNumber} * type.HitPoints;
    // Losing 12 of 30 points gives 12 * 255 / 30 = 102. A type without models or hit points would
    // divide by zero, so it gets 0.
    return total == 0 ? 0 : static_cast<unsigned>(std::clamp<int64_t>(losses.HitPoints * int64_t{255} / total, 0, 255));
}

// Not through Format, which would take longer than the engagement.
void AppendCell(const SCombatUnit& attacker, const SCombatUnit& defender, const CCombatSim& sim, QByteArray& table) {
    const SCombatLosses own = LossesBetween(attacker, sim.Unit(CCombatSim::Attacker));
    const SCombatLosses dealt = LossesBetween(defender, sim.Unit(CCombatSim::Defender));
    std::array<char, 160> cell;
    // Red grows with the attacker's losses and green with the defender's, so a fight without
    // losses is black. Shade stays within two hex digits, and even with four numbers of eleven
    // characters the cell takes 117 characters, which the buffer holds.
    std::snprintf(cell.data(), cell.size(),
                  R"(<td style="background-color:#%02x%02x00; color: white">%d(%d)&nbsp;-&nbsp;%d(%d)</td>)",
                  Shade(*attacker.Type, own), Shade(*defender.Type, dealt), own.Models, own.HitPoints, dealt.Models,
                  dealt.HitPoints);
    table += cell.data();
}

SCombatStatus AppendRows(const UnitList& attackers, const UnitList& defenders, CCombatSim& sim, QByteArray& table) {
    int64_t shots = 0;
    for (const SCombatUnit& attacker : attackers) {
        table += "<tr>" + Heading(attacker);
        for (const SCombatUnit& defender : defenders) {
            if (SCombatStatus status = sim.ResolveEngagement(attacker, defender, CCombatSim::Prediction); !status)
                return status;
            // ShotsFired starts again at zero for each engagement, so the sum is kept here. The
            // check follows the fight, so the total can pass the limit by one engagement's shots
            // at most.
            if (shots += sim.ShotsFired(); shots > MaxTotalShots)
                return {.RefusalKey = "IDS_UED_TEST_TOO_LARGE"};
            AppendCell(attacker, defender, sim, table);
        }
        table += "</tr>";
    }
    return SCombatStatus::Success();
}

} // namespace

SCombatStatus RunClassTest(const SClassTestSetup& setup, const CUnitTypeTable& types,
                           std::span<const STerrainType> terrains, QByteArray& report) {
    // Selected once for both the heading and the rows, so that the columns match.
    const UnitList defenders = Select(types, setup.Defenders);
    CCombatSim sim({.Assault = setup.Assault, .Range = setup.Range}, terrains, ELogging::Off);
    report = "<table>" + HeadRow(defenders);
    SCombatStatus status = AppendRows(Select(types, setup.Attackers), defenders, sim, report);
    if (status)
        report += "</table>";
    else
        report.clear();
    return status;
}
