/*
 * Produces the validation report and the statistics from the scenario as it stands in memory,
 * unsaved changes included, and opens them or the manual.
 */
#include "shell/report_commands.h"

#include "core/data_paths.h"
#include "dialogs/report_file.h"
#include "scenario/reports.h"

namespace {

constexpr const char* ValidationFile = "scenario.txt";
constexpr const char* StatisticsFile = "statistics.txt";

} // namespace

// Saving relies on this result to decide whether to ask, so the report file is rewritten at each
// such save.
bool CheckScenario(QWidget& owner) {
    const SValidationReport report = ValidateScenario(g_Scenario, g_UnitTypes);
    WriteReport(owner, ValidationFile, report.Text);
    return report.Passed;
}

void OnValidateScenario(QWidget& owner) {
    OpenReport(owner, WriteReport(owner, ValidationFile, ValidateScenario(g_Scenario, g_UnitTypes).Text));
}

void OnShowStatistics(QWidget& owner) {
    OpenReport(owner, WriteReport(owner, StatisticsFile, MakeStatistics(g_Scenario, g_UnitTypes)));
}

void OnHelpManual(QWidget& owner) {
    OpenReport(owner, ResolveDataPath(EDataFolder::Manual, "EditorManual.pdf"));
}
