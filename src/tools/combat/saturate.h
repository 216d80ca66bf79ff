// Any 32-bit number can be typed into a table, so combat is worked out in 64 bits and narrowed with care.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

constexpr int32_t Saturate(int64_t number) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(number, Limits::min(), Limits::max()));
}
