// CLog: appends lines to "log.txt" in the user's log folder.
#pragma once

#include "platform/status.h"
#include "platform/text_format.h"

#include <mutex>

// Creates the levels above the log folder, but not the folder itself.
QString GetLogFolder();

// The path of a file in the log folder, which is created for it.
QString PrepareLogFolderFile(const QString& name);

class CLog {
public:
    // The line is on disk when the call returns; if the log cannot be written, it is dropped.
    template <class... Arguments>
    void Write(const QString& format, const Arguments&... arguments) {
        Append(Format(format, arguments...).left(format.size() + MaxGrowth));
    }

    // Writes the "ERROR: " line of a failure, and hands the status on.
    CStatus Report(CStatus status);
    CStatus Fail(const QString& reason) { return Report(CStatus::Failure(reason)); }

private:
    // How much longer than its format a line may become.
    static constexpr int MaxGrowth = 1021;

    void Append(const QString& line);

    std::mutex m_Lock;
};

inline CLog g_Log;
