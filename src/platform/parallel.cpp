#include "platform/parallel.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

void ForEachInParallel(size_t count, const std::function<void(size_t)>& job) {
    if (count == 0)
        return;
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < count; i = next++)
            job(i);
    };
    // Where no thread can be had, a helper is deferred and finds the work done.
    std::vector<std::future<void>> helpers(std::min<size_t>(count, QThread::idealThreadCount()) - 1);
    for (auto& helper : helpers)
        helper = std::async(std::launch::async | std::launch::deferred, work);
    work();
    for (auto& helper : helpers)
        helper.get();
}
