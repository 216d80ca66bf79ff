// SScnHex: everything that lies on one hex of the map.
#pragma once

#include "gamedata/terrain_codes.h"
#include "scenario/unit.h"

#include <QVarLengthArray>

constexpr int32_t NoTile = -1;
constexpr int32_t NoString = -1;
constexpr int32_t NoFlag = -2;
constexpr int32_t NeutralFlag = -1;
constexpr int ZoneCount = 32;
constexpr int UnitSlotCount = 2;
constexpr uint32_t VictoryHexMark = 1U << 1;

// Tile layers beyond the mask's width have no bit, and so never count as placed by hand.
constexpr uint32_t HandPlacedBit(int tileLayer) {
    return tileLayer < 32 ? 1U << tileLayer : 0;
}

struct SScnHex {
    // The usual numbers of features and tile layers fit inline, so that a map is one allocation.
    QVarLengthArray<int32_t, 12> Features; // for each feature type, the sides through which it leaves the hex
    QVarLengthArray<int32_t, 10> Tiles;    // for each tile layer, the tile's index

    int32_t Terrain = Terrain::None; // the one that counts; see SettleTerrain
    int32_t BaseTerrain = Terrain::None;
    int32_t OverlayTerrain = Terrain::None;
    int32_t Elevation = 1;
    int32_t StringIndex = NoString;
    int32_t Flag = NoFlag; // otherwise NeutralFlag or the owning faction
    uint32_t SpecialMask = 0;
    uint32_t ZoneMask = 0;
    uint32_t HandPlacedMask = 0; // by tile layer: the tiles that the generator leaves alone
    std::array<TClonePtr<SScnUnit>, UnitSlotCount> Units;

    void SettleTerrain() { Terrain = OverlayTerrain != Terrain::None ? OverlayTerrain : BaseTerrain; }
    bool operator==(const SScnHex&) const = default;
};

// An empty hex with room for the game's feature types and tile layers.
SScnHex MakeFreshHex();
