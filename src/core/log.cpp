/*
 * Each message is converted to the ANSI code page and appended to "log.txt", which is opened anew
 * for every line.
 */
#include "core/log.h"

#include "file/exception.h"
#include "file/file.h"
#include "platform/code_page.h"
#include "platform/paths.h"

#include <QDir>

QString GetLogFolder() {
    const QString productFolder = DocumentsFolder() + "/My Games/Stonemark Cindervale";
    QDir().mkpath(productFolder);
    return productFolder + "/Log";
}

QString PrepareLogFolderFile(const QString& name) {
    const QString folder = GetLogFolder();
    QDir().mkdir(folder);
    return folder + '/' + name;
}

CStatus CLog::Report(CStatus status) {
    // A success passes through unwritten, so callers can wrap their return value in this call.
    if (!status)
        Write("ERROR: %s", status.Reason());
    return status;
}

void CLog::Append(const QString& line) {
    // The final newline is added before the replacement, so inner and closing line ends alike
    // become CR LF: "a\nb" is written as "a\r\nb\r\n".
    const QByteArray bytes = ToAnsi(line).append('\n').replace("\n", "\r\n");
    const QString path = PrepareLogFolderFile("log.txt");
    const std::scoped_lock lock(m_Lock);
    try {
        CFile file;
        file.Open(path.toUtf8(), EFileMode::Append);
        file.Write(bytes.constData(), bytes.size());
    } catch (const CException&) {
        // There is nowhere left to say so.
    }
}
