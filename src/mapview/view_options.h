// What the frame, the units layer and the status bar share about how units are shown and chosen.
#pragma once

#include "scenario/hex_geometry.h"

// Whose eyes the map is seen through.
enum class EFogOfWar { None = 0, Side1 = 1, Side2 = 2 };

inline EFogOfWar g_FogOfWar = EFogOfWar::None;

// Whether a unit that has a transport is shown as that transport.
inline bool g_ShowTransports = true;

inline SHexCoord g_SelectedUnitHex = NoHex;

// The slot of a hex that is worked on first.
constexpr int g_ActiveUnitSlot = 0;
