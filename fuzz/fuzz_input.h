// What the fuzzers share: a Qt application of the right kind, and a scratch folder for the files they read.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

class CFuzzInput {
public:
    // The loaders read files, so each input is written into the scratch folder first.
    QString Write(const QString& name, const uint8_t* data, size_t size) const {
        const QString path = m_Folder.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
        return path;
    }

    QString Folder() const { return m_Folder.path(); }

private:
    QTemporaryDir m_Folder;
};

// Qt wants its application object before files or widgets are touched; `Application` is QCoreApplication or
// QApplication.
template <class Application>
void StartQt() {
    static int argc = 1;
    static char name[] = "fuzzer";
    static char* argv[] = {name, nullptr};
    static const auto application = std::make_unique<Application>(argc, argv);
}
