/*
 * Writes a report into the log folder and opens it; the path from WriteReport can go straight to
 * OpenReport, which stays quiet on an empty one, so a failed write is reported only once.
 */
#include "dialogs/report_file.h"

#include "core/log.h"
#include "dialogs/failure_message.h"
#include "platform/safe_replace.h"
#include "platform/user_prompts.h"

QString WriteReport(QWidget& owner, const char* name, const QByteArray& text) {
    const QString path = PrepareLogFolderFile(name);
    const CStatus status = g_Log.Report(ReplaceFile(path, text));
    if (!status)
        ShowFileFailure(&owner, "IDS_MB_FAILED_WRITE_REPORT", path, status.Reason());
    return status ? path : QString();
}

void OpenReport(QWidget& owner, const QString& path) {
    if (!path.isEmpty() && !OpenWithItsProgram(path))
        ShowFileFailure(&owner, "IDS_MB_NO_PROGRAM", path);
}
