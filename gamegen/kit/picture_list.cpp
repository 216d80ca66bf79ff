#include "kit/picture_list.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <future>
#include <stdexcept>

namespace {

void Save(const QImage& picture, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    if (!picture.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

void CPictureList::Write(const QString& folder) const {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < m_Pictures.size(); i = next++)
            Save(m_Pictures[i].Draw(), folder + '/' + m_Pictures[i].Path);
    };
    std::vector<std::future<void>> workers(QThread::idealThreadCount());
    for (auto& worker : workers)
        worker = std::async(std::launch::async, work);
    for (auto& worker : workers)
        worker.get();
}
