// SUnitFilter: which unit types the units palette lists. It is stored in the settings as these twelve bytes.
#pragma once

#include <cstdint>

struct SUnitFilter {
    static constexpr int32_t Any = -1;

    int32_t Class = Any;
    int32_t Flag = Any; // a faction
    uint8_t Unused = 0;
    uint8_t ScenarioFactionsOnly = 0;
    uint8_t IconsOnly = 0;
    uint8_t Reserved = 0;
};

inline SUnitFilter g_UnitFilter;
