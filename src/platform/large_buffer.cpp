#include "platform/large_buffer.h"

#include <memory>

#ifdef __linux__
#include <sys/mman.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#include <unistd.h>
#endif

void PreferLargePages([[maybe_unused]] void* memory, [[maybe_unused]] size_t size) {
#ifdef __linux__
    constexpr size_t LargePage = size_t{2} << 20;
    if (std::align(LargePage, LargePage, memory, size))
        madvise(memory, size - size % LargePage, MADV_HUGEPAGE);
#endif
}

void PreferLargePagesForHeap() {
#ifdef __GLIBC__
    // Pictures are then taken from the heap, which grows in one long step and is not given back between them. Other
    // threads keep heaps of their own: sharing this one would make each wait for the others' every allocation.
    constexpr int Step = 64 << 20;
    if (!mallopt(M_MMAP_THRESHOLD, Step / 2) || !mallopt(M_TOP_PAD, Step))
        return;
    char* const oldEnd = static_cast<char*>(sbrk(0));
    void* volatile moreThanIsFree = malloc(Step / 4);
    PreferLargePages(oldEnd, static_cast<char*>(sbrk(0)) - oldEnd);
    free(moreThanIsFree);
#endif
}
