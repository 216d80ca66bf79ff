/*
 * Runs one engagement repeatedly on a single simulator, first without dice for the expected
 * outcome and then with dice, and turns the runs into HTML. Each run starts again from the units
 * in the setup, and its losses are the difference between those and the units that the simulator
 * holds afterwards.
 */
#include "tools/combat/fight_test.h"

#include "tools/combat/combat_sim.h"

#include <QDateTime>

namespace {

constexpr int DiceRunCount = 100;
constexpr int64_t FullRedDeviation = 10;

// The result points into `setup` when there is a supporter, so the setup must live as long as the
// engagement is in use.
SEngagement EngagementOf(const SFightSetup& setup) {
    return {.DefensiveFireUnit = setup.Supporter.Type ? &setup.Supporter : nullptr,
            .AttackerTerrain = setup.AttackerTerrain,
            .DefenderTerrain = setup.DefenderTerrain,
            .Assault = setup.Assault,
            .Range = setup.Range,
            .DefensiveFireRange = setup.DefensiveFireRange};
}

SCombatTestRow RowOf(int run, const SFightSetup& setup, const CCombatSim& sim) {
    const SCombatLosses attacker = LossesBetween(setup.Attacker, sim.Unit(CCombatSim::Attacker));
    const SCombatLosses defender = LossesBetween(setup.Defender, sim.Unit(CCombatSim::Defender));
    const QString name = run == 0 ? "Prediction" : Format("Combat sim #%d", run);
    return {name, attacker.Models, attacker.HitPoints, defender.Models, defender.HitPoints, sim.LogText()};
}

// Adds up how far both sides' hit point losses are from the prediction, in either direction. If
// the attacker is off by 3 and the defender by 1, the red is 4 * 255 / 10 = 102. From a deviation
// of 10 on it stays at 255, which keeps it within the two hex digits of the colour.
int64_t RedOf(const SCombatTestRow& row, const SCombatTestRow& prediction) {
    const int64_t deviation = std::abs(int64_t{row.AttackerHitPointsLost} - prediction.AttackerHitPointsLost) +
                              std::abs(int64_t{row.DefenderHitPointsLost} - prediction.DefenderHitPointsLost);
    return std::min(deviation, FullRedDeviation) * 255 / FullRedDeviation;
}

} // namespace

CRandom& CombatDice() {
    static CRandom dice(static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()));
    return dice;
}

SCombatStatus RunFightTest(const SFightSetup& setup, std::span<const STerrainType> terrains, CRandom& dice,
                           std::vector<SCombatTestRow>& rows) {
    rows.clear();
    CCombatSim sim(EngagementOf(setup), terrains);
    // Run 0 is the prediction, so the inclusive bound gives 101 rows.
    for (int run = 0; run <= DiceRunCount; ++run) {
        SCombatStatus status =
            sim.ResolveEngagement(setup.Attacker, setup.Defender, run == 0 ? CCombatSim::Prediction : &dice);
        if (!status) {
            rows.clear();
            return status;
        }
        rows.push_back(RowOf(run, setup, sim));
    }
    return SCombatStatus::Success();
}

QString FightResultsMarkup(std::span<const SCombatTestRow> rows) {
    QString markup = R"(<table style="width:100%; height:100%"><tr><th style="width:34%">Test</th>)"
                     R"(<th style="width:33%">Attacker losses</th><th style="width:33%">Defender losses</th></tr>)";
    // The option value is the row's position in `rows`, by which a selected row is found again.
    // With no rows the body never runs, so front() is not called on an empty span.
    for (int run = 0; const SCombatTestRow& row : rows)
        markup += Format(R"(<tr role="option" value="%d" style="color:#%02x0000">)"
                         "<td>%s</td><td>%d(%d)</td><td>%d(%d)</td></tr>",
                         run++, RedOf(row, rows.front()), row.Name, row.AttackerModelsLost, row.AttackerHitPointsLost,
                         row.DefenderModelsLost, row.DefenderHitPointsLost);
    return markup + "</table>";
}

QString CombatLogMarkup(const QString& logText) {
    // Escaping has to come first, or it would turn the inserted line breaks into visible text.
    return logText.toHtmlEscaped().replace(u'\n', "<br/>");
}
