// Room for the largest maps. Touching hundreds of megabytes for the first time, one small page after another, takes
// several times as long as filling them.
#pragma once

#include <cstddef>

// Only a hint; it does nothing for a small block or on a system without large pages.
void PreferLargePages(void* memory, size_t size);

// Does the same for the stretch of heap that the first pictures will fill. For the start of the program.
void PreferLargePagesForHeap();

template <class Container>
void ReserveLarge(Container& container, size_t count) {
    container.reserve(static_cast<typename Container::size_type>(count));
    PreferLargePages(container.data(), count * sizeof(typename Container::value_type));
}
