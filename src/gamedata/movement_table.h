// The game's movement types and what each pays to move, from "movement.kxdat".
#pragma once

#include "platform/status.h"

#include <vector>

struct SMovementType {
    QString FirstText;
    QString SecondText;
    QString ThirdText;
};

inline std::vector<SMovementType> g_MovementTypes;

// Row after row, with one cost for each movement type.
inline std::vector<int32_t> g_MovementCosts;

// Fills both tables; a failure is logged and leaves them empty.
CStatus LoadMovementTypes(const QString& path);
