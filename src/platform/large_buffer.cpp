#include "platform/large_buffer.h"

#include <memory>

#ifdef __linux__
#include <sys/mman.h>
#endif

void PreferLargePages([[maybe_unused]] void* memory, [[maybe_unused]] size_t size) {
#ifdef __linux__
    constexpr size_t LargePage = size_t{2} << 20;
    if (std::align(LargePage, LargePage, memory, size))
        madvise(memory, size - size % LargePage, MADV_HUGEPAGE);
#endif
}
