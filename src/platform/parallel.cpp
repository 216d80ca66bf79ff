#include "platform/parallel.h"

#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Takes the jobs that are left, one after another, beside the caller. The pool's threads are kept from one call to
// the next: starting and ending threads each time made every core wait while the system tidied up after them.
class CHelper final : public QRunnable {
public:
    CHelper(const std::function<void()>& work, QSemaphore& finished) : m_Work(work), m_Finished(finished) {
        setAutoDelete(false);
    }

    void run() override {
        m_Work();
        m_Finished.release();
    }

private:
    const std::function<void()>& m_Work;
    QSemaphore& m_Finished;
};

} // namespace

void ForEachInParallel(size_t count, const std::function<void(size_t)>& job) {
    if (count == 0)
        return;
    std::atomic<size_t> next = 0;
    std::exception_ptr failure;
    std::once_flag failed;
    const std::function<void()> work = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (...) {
                std::call_once(failed, [&] { failure = std::current_exception(); });
                next = count; // the others stop after the job in hand
            }
        }
    };

    QThreadPool& pool = *QThreadPool::globalInstance();
    QSemaphore finished;
    std::vector<std::unique_ptr<CHelper>> helpers(std::min<size_t>(count, std::max(pool.maxThreadCount(), 1)) - 1);
    for (auto& helper : helpers) {
        helper = std::make_unique<CHelper>(work, finished);
        pool.start(helper.get());
    }
    work();
    // A helper that has not started yet finds nothing to do; taking it back also keeps a job that runs on the pool,
    // and calls this again, from waiting for threads that are all taken.
    const auto started =
        std::ranges::count_if(helpers, [&](const auto& helper) { return !pool.tryTake(helper.get()); });
    finished.acquire(static_cast<int>(started));
    if (failure)
        std::rethrow_exception(failure);
}
