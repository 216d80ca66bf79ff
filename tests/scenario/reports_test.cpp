/*
 * Checks the validation report and the statistics against exact texts. Each test starts on a blank
 * 3 x 2 map, puts units straight into hex slots and, for the statistics, adds types to the global
 * table. Hexes lie row by row, so index 5 is hex (2,1).
 */
#include "scenario/reports.h"
#include "tests/support/game_test.h"

namespace {

class Reports : public CGameTest {
protected:
    Reports() { g_Scenario.New(3, 2); }

    static void AddType(const QString& id, int32_t cost, int32_t maxNumber) {
        SUnitType& type = g_UnitTypes.Append({});
        type.ID = id;
        type.Cost = cost;
        type.MaxNumber = maxNumber;
    }

    static void Place(int hex, int slot, const SScnUnit& unit) {
        g_Scenario.Hexes[hex].Units[slot] = std::make_unique<SScnUnit>(unit);
    }
};

TEST_F(Reports, ValidationListsBlankHexesAndUnknownUnitsOfTheFirstSlot) {
    for (SScnHex& hex : g_Scenario.Hexes)
        hex.OverlayTerrain = 9;
    // An unknown type in slot 1 passes; the same unit in slot 0 fails below.
    Place(1, 1, {.Type = "ghost"});
    SValidationReport report = ValidateScenario(g_Scenario, g_UnitTypes);
    EXPECT_TRUE(report.Passed);
    EXPECT_EQ(report.Text, "No errors were found in this scenario.\r\n");

    g_Scenario.Hexes[5] = MakeFreshHex();
    Place(5, 0, {.Type = "ghost"});
    report = ValidateScenario(g_Scenario, g_UnitTypes);
    EXPECT_FALSE(report.Passed);
    EXPECT_EQ(report.Text, "[ERROR] Hex (2,1) has no terrain.\r\n[ERROR] Unit at (2,1) has invalid type.\r\n");
}

TEST_F(Reports, StatisticsCountUnitsCostsAndVictoryHexes) {
    AddType("foot", 101, 10);
    AddType("cart", 30, 1);
    AddType("relic", 7, 0);
    // Cost is scaled by strength over MaxNumber and rounded down: 101 * 5 / 10 gives 50, and the
    // transport takes the same share, 30 * 5 / 10 = 15.
    Place(0, 0, {.Type = "foot", .OrganicTransport = "cart", .Side = 0, .Strength = 5}); // 50 + 15
    Place(0, 1, {.Type = "foot", .ExtraType = "cart", .Side = 0, .Auxiliary = 1});
    // A MaxNumber of 0 cannot divide the strength, so the full cost of 7 is expected.
    Place(1, 0, {.Type = "relic", .Side = 1, .Strength = 3});
    Place(2, 0, {.Type = "ghost", .OrganicTransport = "cart", .Side = 1});
    Place(3, 0, {.Type = "foot", .Side = 2});
    g_Scenario.Factions = {{.Faction = 4, .Side = 1}};
    g_Scenario.Hexes[0].SpecialMask = g_Scenario.Hexes[1].SpecialMask = VictoryHexMark;
    // Hex 0 has the mark but no flag and adds to the total alone. Hex 1 goes to the second side by
    // way of faction 4. Hex 2 has the flag without the mark and is not counted.
    g_Scenario.Hexes[1].Flag = g_Scenario.Hexes[2].Flag = 4;

    EXPECT_EQ(MakeStatistics(g_Scenario, g_UnitTypes),
              "[Side 1]\r\nTotal units: 2 (cost=196)\r\nCore units: 1 (cost=65)\r\nAux units: 1 (cost=131)\r\n\r\n"
              "[Side 2]\r\nTotal units: 1 (cost=7)\r\nCore units: 1 (cost=7)\r\nAux units: 0 (cost=0)\r\n\r\n"
              "Victory hexes: 2 (side1=0, side2=1)\r\n\r\n");
}

TEST_F(Reports, HugeCostsDoNotWrapAround) {
    AddType("gold", INT32_MAX, 1);
    Place(0, 0, {.Type = "gold", .Side = 0, .Strength = 2});
    // Each of the three parts costs INT32_MAX squared. Two of them still fit into a signed 64-bit
    // sum, the third does not, so the total has to stop at INT64_MAX.
    Place(1, 0, {.Type = "gold", .OrganicTransport = "gold", .ExtraType = "gold", .Side = 1, .Strength = INT32_MAX});
    const QByteArray text = MakeStatistics(g_Scenario, g_UnitTypes);
    EXPECT_TRUE(text.contains("(cost=4294967294)") && text.contains("(cost=9223372036854775807)")) << text.data();
}

} // namespace
