/*
 * Runs nested, empty and throwing batches through ForEachInParallel and checks what ran and what
 * reaches the caller.
 */
#include "platform/parallel.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

TEST(Parallel, DoesEveryJobOnceAlsoWhenJobsSpreadJobsOfTheirOwn) {
    // More outer jobs than the pool has threads, each waiting for inner ones: none may wait for a thread forever.
    const size_t outer = 3 * static_cast<size_t>(QThreadPool::globalInstance()->maxThreadCount());
    // Inner job j of outer job i counts at i * 5 + j, so a skipped or repeated job shows as a
    // count other than 1.
    std::vector<std::atomic<int>> done(outer * 5);
    ForEachInParallel(outer, [&](size_t i) { ForEachInParallel(5, [&](size_t j) { ++done[i * 5 + j]; }); });
    for (const auto& count : done)
        EXPECT_EQ(count, 1);
    ForEachInParallel(0, [](size_t) { FAIL(); });
}

TEST(Parallel, PassesOnWhatAJobThrows) {
    EXPECT_THROW(ForEachInParallel(1000,
                                   [&](size_t i) {
                                       if (i % 100 == 10)
                                           throw std::runtime_error("a job failed");
                                   }),
                 std::runtime_error);
    int later = 0;
    // A batch that failed must not keep the next one from running.
    ForEachInParallel(1, [&](size_t) { ++later; });
    EXPECT_EQ(later, 1);
}
