// Spreads independent jobs over the processor's cores.
#pragma once

#include <cstddef>
#include <functional>

// Calls `job` with each index below `count`, and returns when all are done. Passes on what a job throws.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& job);
