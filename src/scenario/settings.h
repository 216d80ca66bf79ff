// What a scenario says about itself and its two sides. Fields named "Extra" belong to the game: the editor neither
// shows nor changes them.
#pragma once

#include "scenario/hex_geometry.h"

#include <QString>

namespace TileStyle {

enum ECode : int32_t { Standard = 0, Hive = 1 };

} // namespace TileStyle

struct SScnHeader {
    QString Name;
    QString Description;
    QString ContentPackageId; // a scenario that has one is stored scrambled
    QString ImageFile;
    QString EnvTrack;
    int32_t ExtraValue1 = 0;
    int32_t TileSet = TileStyle::Standard;
    int32_t Turns = 1;
    int32_t ExtraValue2 = 1938;
    int32_t ExtraValue3 = 1;
    int32_t ExtraValue4 = 1;
    int32_t ExtraValue5 = 1;
    int32_t ExtraValue6 = 0;
    int32_t ExtraValue7 = 0;
    int32_t ExtraValue8 = 0;
    int32_t ExtraValue9 = 0;
    int32_t ExtraValue10 = 0;
    int32_t ExtraValue11 = 0;
    int32_t ExtraValue12 = 0;
    uint8_t ClearReserveAfterDeploy = 0;
    int32_t Season = 0;
    int32_t TimeOfDay = 0;

    bool operator==(const SScnHeader&) const = default;
};

struct SScnIdCount {
    int32_t Id = -1;
    int32_t Count = 0;

    bool operator==(const SScnIdCount&) const = default;
};

constexpr int SideCount = 2;

// Unless told otherwise, the sides face each other.
constexpr std::array<EHexDirection, SideCount> DefaultOrientations = {East, West};

struct SScnSide {
    QString Name;
    QString Image;
    int32_t Points = 0;
    int32_t PointsPerTurn = 0;
    int32_t CoreSlots = 1;
    int32_t ExtraValue1 = 0;
    int32_t UnitOrientation = East;
    uint8_t Attacker = 0;
    int32_t NewUnitExp = 0;
    int32_t MaxExperience = 1000;
    int32_t ExtraValue2 = 5;
    int32_t ExtraValue3 = 3;
    uint8_t ExtraFlag = 0;
    std::vector<SScnIdCount> IdCounts;
    QString Objectives;    // as read from the localisation file
    QString ObjectivesLoc; // as written back to it
    int32_t Control = 3;
    int32_t Glory = 0;
    uint8_t Deploy = 0;
    uint8_t CustomArmy = 0;
    uint8_t UseGlory = 0;
    uint8_t UnlockUnitTypes = 0;
    QString AvailFile;

    bool operator==(const SScnSide&) const = default;
};

// A faction that takes part.
struct SScnFaction {
    int32_t Faction = 0; // its position in the game's faction table
    int32_t Side = 0;

    bool operator==(const SScnFaction&) const = default;
};
