// What the frame, the units layer and the status bar share about how units are shown and chosen.
#pragma once

#include "scenario/hex_geometry.h"

// Whose eyes the map is seen through.
enum class EFogOfWar { None = 0, Side1 = 1, Side2 = 2 };

inline EFogOfWar g_FogOfWar = EFogOfWar::None;

// Whether a unit that has a transport is shown as that transport.
inline bool g_ShowTransports = true;

// Which unit types the units palette offers.
struct SUnitFilter {
    static constexpr int32_t Any = -1;

    int32_t Class = Any;
    int32_t Flag = Any; // a faction
    bool ScenarioFactionsOnly = false;
    bool IconsOnly = false;

    bool operator==(const SUnitFilter&) const = default;
};

inline SUnitFilter g_UnitFilter;

inline SHexCoord g_SelectedUnitHex = NoHex;

// The slot of a hex that is worked on first.
constexpr int g_ActiveUnitSlot = 0;
