// The game's terrain types and terrain feature types, from "terrain.kxdat".
#pragma once

#include "platform/status.h"

#include <vector>

struct STerrainType {
    QString Name;
    QString Text;
    int32_t Value = 0;
    int32_t Cover = 0;       // percent taken off the accuracy of fire at a defender here
    int32_t LosBlocking = 0; // percent added to a line of sight that crosses the hex
    int32_t DefenseModifier = 0;
    uint32_t FlagBits = 0;
    QString SecondName;
    QString SecondText;
};

struct STerrainFeature {
    QString Name;
    int32_t FirstValue = 0;
    int32_t SecondValue = 0;
};

inline std::vector<STerrainType> g_TerrainTypes;
inline std::vector<STerrainFeature> g_TerrainFeatures;

// Fills both tables; a failure is logged and leaves them as they were.
CStatus LoadTerrainTypes(const QString& path);
