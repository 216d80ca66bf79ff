// The numbers by which hexes name terrains and terrain features. They are rows of the game's terrain table.
#pragma once

#include <cstdint>

// Plain enumerations, because a file may hold any number in these places.
namespace Terrain {

enum ECode : int32_t {
    None = -1,

    // Base terrains
    Wasteland = 0,
    Ash = 1,
    Grass = 2,
    HiveBase = 3,
    DeepWater = 4,
    ShallowWater = 5,
    ThermalWater = 6,
    LavaPool = 7,
    ToxicPool = 8,

    // Overlay terrains
    Cliff = 9,
    GentleSlope = 10,
    MountainTop = 11,
    VolcanoTop = 12,
    Crater = 13,
    Hill = 14,
    Rock = 15,
    Rough = 16,
    SparseJungle = 17,
    NormalJungle = 18,
    DenseJungle = 19,
    Swamp = 20,
    ClaspWeed = 21,
    MarrowfenMonster = 22,
    AlienPlant = 23,
    ShiftingSand = 24,
    Settlement = 25,
    RuinedSettlement = 26,
    TukCamp = 27,
    RuinedTukCamp = 28,
    Fortification = 29,
    Strongpoint = 30,
    Trench = 31,
    Factory = 32,
    FactoryRuin = 33,
    OreMine = 34,
    MachineGraveyard = 35,
};

constexpr int32_t FirstOverlay = Cliff;
constexpr int32_t Count = MachineGraveyard + 1;

// Any liquid: the pools count too.
constexpr bool IsWater(int32_t terrain) {
    return terrain >= DeepWater && terrain <= ToxicPool;
}

} // namespace Terrain

namespace Feature {

enum ECode : int32_t {
    MajorRiver = 0,
    MinorRiver = 1,
    MajorToxicRiver = 2,
    MinorToxicRiver = 3,
    MajorLavaRiver = 4,
    MinorLavaRiver = 5,
    MajorThermalRiver = 6,
    MinorThermalRiver = 7,
    Highway = 8,
    Road = 9,
    Trail = 10,
    Monorail = 11,
};

constexpr int32_t Count = Monorail + 1;

} // namespace Feature
