// Writing files so that a failure, a full disk or a crash never leaves one half written.
#pragma once

#include "platform/status.h"

#include <QByteArrayView>

#include <functional>
#include <initializer_list>

// Takes the bytes of a file, piece after piece.
using ByteSink = std::function<void(QByteArrayView)>;

struct SFileContent {
    using Producer = std::function<void(const ByteSink&)>;

    SFileContent(QString path, Producer produce) : Path(std::move(path)), Produce(std::move(produce)) {}
    SFileContent(QString path, QByteArrayView bytes)
        : SFileContent(std::move(path), Producer([bytes](const ByteSink& sink) { sink(bytes); })) {}

    QString Path;
    Producer Produce;
};

// Writes every content beside its file, and only then puts them in place, in the order given, and syncs each folder
// that holds one. After a failure all the files are as they were, but for one: when only a folder could not be
// synced, every file already has its new content and no old one is kept, yet the failure is reported, since a power cut
// could still bring back old files, or old and new mixed. A symbolic link is written through, and a file keeps its
// permissions. A save cut short by a kill leaves hidden files beside a file, named after it; the next save of that
// file removes them, unless another save of it is still under way.
CStatus ReplaceFiles(std::initializer_list<SFileContent> files);

inline CStatus ReplaceFile(const QString& path, QByteArrayView bytes) {
    return ReplaceFiles({{path, bytes}});
}
