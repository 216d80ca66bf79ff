// Writing files so that a failure, a full disk or a crash never leaves one half written.
#pragma once

#include "platform/status.h"

#include <QByteArrayView>

#include <initializer_list>

struct SFileContent {
    QString Path;
    QByteArrayView Bytes;
};

// Writes every content beside its file, and only then puts them in place, in the order given. After a failure all the
// files are as they were. A symbolic link is written through, and a file keeps its permissions.
CStatus ReplaceFiles(std::initializer_list<SFileContent> files);

inline CStatus ReplaceFile(const QString& path, QByteArrayView bytes) {
    return ReplaceFiles({{path, bytes}});
}
