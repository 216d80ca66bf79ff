// Small helpers for lists that are indexed by numbers from files.
#pragma once

#include <cstdint>
#include <iterator>

template <class List>
constexpr int32_t CountOf(const List& list) {
    return static_cast<int32_t>(std::size(list));
}

template <class List>
constexpr bool IsIndexOf(const List& list, int64_t index) {
    return index >= 0 && index < std::ssize(list);
}

// The element at an index, or null if the index names none.
template <class List>
constexpr auto* ElementAt(List& list, int64_t index) {
    return IsIndexOf(list, index) ? &list[index] : nullptr;
}
