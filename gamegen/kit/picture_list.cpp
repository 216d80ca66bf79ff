/*
 * Draws each picture once, encodes it as PNG in memory and writes the same bytes under all its
 * paths, with the pictures spread over threads.
 */
#include "kit/picture_list.h"

#include "platform/parallel.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace {

// Returns an empty array on failure, which Save turns into an exception.
QByteArray Encoded(const QImage& picture) {
    constexpr int lightCompression = 70;
    QBuffer buffer;
    return picture.save(&buffer, "PNG", lightCompression) ? buffer.data() : QByteArray();
}

void Save(const QByteArray& png, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // The empty check comes first, so that a failed picture does not truncate an existing file.
    // Flushing brings out write errors that buffering would hide.
    if (png.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(png) < 0 || !file.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

void CPictureList::Write(const QString& folder) const {
    ForEachInParallel(m_Pictures.size(), [&](size_t i) {
        const QByteArray png = Encoded(m_Pictures[i].Draw());
        for (const QString& path : m_Pictures[i].Paths)
            Save(png, folder + '/' + path);
    });
}
