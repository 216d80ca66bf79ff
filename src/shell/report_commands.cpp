#include "shell/report_commands.h"

#include "core/data_paths.h"
#include "core/log.h"
#include "dialogs/failure_message.h"
#include "platform/safe_replace.h"
#include "platform/user_prompts.h"
#include "scenario/reports.h"

namespace {

constexpr const char* ValidationFile = "scenario.txt";
constexpr const char* StatisticsFile = "statistics.txt";

// Gives the file's path, or after a failure an empty one.
QString WriteReport(QWidget& owner, const char* name, const QByteArray& text) {
    const QString path = PrepareLogFolderFile(name);
    const CStatus status = g_Log.Report(ReplaceFile(path, text));
    if (!status)
        ShowFileFailure(&owner, "IDS_MB_FAILED_WRITE_REPORT", path, status.Reason());
    return status ? path : QString();
}

void OpenIfAny(QWidget& owner, const QString& path) {
    if (!path.isEmpty() && !OpenWithItsProgram(path))
        ShowFileFailure(&owner, "IDS_MB_NO_PROGRAM", path);
}

} // namespace

bool CheckScenario(QWidget& owner) {
    const SValidationReport report = ValidateScenario(g_Scenario, g_UnitTypes);
    WriteReport(owner, ValidationFile, report.Text);
    return report.Passed;
}

void OnValidateScenario(QWidget& owner) {
    OpenIfAny(owner, WriteReport(owner, ValidationFile, ValidateScenario(g_Scenario, g_UnitTypes).Text));
}

void OnShowStatistics(QWidget& owner) {
    OpenIfAny(owner, WriteReport(owner, StatisticsFile, MakeStatistics(g_Scenario, g_UnitTypes)));
}

void OnHelpManual(QWidget& owner) {
    OpenIfAny(owner, ResolveDataPath(EDataFolder::Manual, "EditorManual.pdf"));
}
