/*
 * Builds each report in one pass over the hexes. Validation writes a line for each fault through
 * AddError, which also clears Passed. Statistics hand the units of both slots to CountUnit, which
 * prices them and adds them to their side's tallies; these become text only after the pass.
 */
#include "scenario/reports.h"

#include "platform/code_page.h"
#include "platform/text_format.h"

namespace {

bool LacksTerrain(const SScnHex& hex) {
    // All three are tested, so a hex with a base or an overlay passes even if Terrain has not been
    // settled yet.
    return hex.Terrain == Terrain::None && hex.BaseTerrain == Terrain::None && hex.OverlayTerrain == Terrain::None;
}

// Not through Format: a large blank map has a million of these lines.
void AddError(SValidationReport& report, const char* subject, SHexCoord hex, const char* fault) {
    report.Passed = false;
    report.Text.append("[ERROR] ").append(subject).append(" (").append(QByteArray::number(hex.X)).append(',');
    report.Text.append(QByteArray::number(hex.Y)).append(") ").append(fault).append(".\r\n");
}

int64_t SaturatedSum(int64_t first, int64_t second) {
    using Limits = std::numeric_limits<int64_t>;
    // The first operand is limited before adding, so the addition itself cannot overflow: a sum
    // beyond the range ends at its limit.
    return second > 0 ? std::min(first, Limits::max() - second) + second
                      : std::max(first, Limits::min() - second) + second;
}

struct SUnitTally {
    void Add(int64_t cost) {
        ++Count;
        Cost = SaturatedSum(Cost, cost);
    }
    QString Line(const char* kind) const { return Format("%s units: %d (cost=%d)\r\n", kind, Count, Cost); }

    int64_t Count = 0;
    int64_t Cost = 0;
};

struct SSideTally {
    SUnitTally Total;
    SUnitTally Core;
    SUnitTally Auxiliary;
    int64_t VictoryHexes = 0;
};

using SideTallies = std::array<SSideTally, SideCount>;

// With its transports. A type without models has no share to take, and costs its full price.
int64_t CostOf(const SScnUnit& unit, int32_t maxNumber, const CUnitTypeTable& unitTypes) {
    const bool whole = unit.Strength == FullStrength || maxNumber == 0;
    int64_t cost = 0;
    // Each price is reduced on its own and loses its fraction: at strength 2 of 3, a unit of price
    // 100 with a transport of price 50 costs 66 + 33 = 99. The transports also go by the main
    // type's maxNumber. An ID that finds no type adds nothing.
    for (const QString& id : unit.TypeIds())
        if (const SUnitType* type = unitTypes.FindById(id))
            cost = SaturatedSum(cost, whole ? type->Cost : int64_t{type->Cost} * unit.Strength / maxNumber);
    return cost;
}

void CountUnit(SideTallies& sides, const SScnUnit& unit, const CUnitTypeTable& unitTypes) {
    const SUnitType* type = unitTypes.FindById(unit.Type);
    SSideTally* side = ElementAt(sides, unit.Side);
    if (!type || !side)
        return;
    // Each counted unit enters the total and exactly one of the other two tallies, so core and
    // auxiliary counts add up to the total.
    const int64_t cost = CostOf(unit, type->MaxNumber, unitTypes);
    side->Total.Add(cost);
    (unit.Auxiliary ? side->Auxiliary : side->Core).Add(cost);
}

QString SideSection(const SScnSide& side, const SSideTally& tally) {
    return Format("[%s]\r\n%s%s%s\r\n", side.Name, tally.Total.Line("Total"), tally.Core.Line("Core"),
                  tally.Auxiliary.Line("Aux"));
}

} // namespace

SValidationReport ValidateScenario(const CScenario& scenario, const CUnitTypeTable& unitTypes) {
    SValidationReport report;
    for (int64_t index = 0; index < std::ssize(scenario.Hexes); ++index) {
        const SScnHex& hex = scenario.Hexes[index];
        if (LacksTerrain(hex))
            AddError(report, "Hex", scenario.CoordOf(index), "has no terrain");
        if (hex.Units[0] && !unitTypes.FindById(hex.Units[0]->Type))
            AddError(report, "Unit at", scenario.CoordOf(index), "has invalid type");
    }
    // Passed still holds only if AddError was never called, so this replaces no error lines.
    if (report.Passed)
        report.Text = "No errors were found in this scenario.\r\n";
    return report;
}

QByteArray MakeStatistics(const CScenario& scenario, const CUnitTypeTable& unitTypes) {
    SideTallies sides;
    int64_t victoryHexes = 0;
    for (const SScnHex& hex : scenario.Hexes) {
        for (const auto& unit : hex.Units)
            if (unit)
                CountUnit(sides, *unit, unitTypes);
        if (!(hex.SpecialMask & VictoryHexMark))
            continue;
        ++victoryHexes;
        // A victory hex whose flag belongs to no taking part faction counts only in the total: 5
        // hexes may show as side1=2 and side2=1.
        if (SSideTally* owner = ElementAt(sides, scenario.SideOfFaction(hex.Flag).value_or(-1)))
            ++owner->VictoryHexes;
    }
    return ToAnsi(SideSection(scenario.Sides[0], sides[0]) + SideSection(scenario.Sides[1], sides[1]) +
                  Format("Victory hexes: %d (side1=%d, side2=%d)\r\n\r\n", victoryHexes, sides[0].VictoryHexes,
                         sides[1].VictoryHexes));
}
