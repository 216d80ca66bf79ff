// CRandom: random numbers that come out the same on every system.
#pragma once

#include <cstdint>

class CRandom {
public:
    static constexpr int Limit = 0x8000;

    constexpr explicit CRandom(uint32_t seed = 1) : m_State(seed) {}

    // The next number, from 0 to Limit - 1.
    constexpr int Next() {
        m_State = m_State * 214013U + 2531011U;
        return static_cast<int>((m_State >> 16) % Limit);
    }

    bool operator==(const CRandom&) const = default;

private:
    uint32_t m_State;
};

// The sequence behind every random choice of a tile. It is never seeded.
inline CRandom g_Random;
