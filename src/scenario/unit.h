// SScnUnit: a unit placed on the map, with its heroes.
#pragma once

#include "scenario/conditions.h"
#include "scenario/hex_geometry.h"

struct SScnHero {
    QString Name;
    QString Image;
    int32_t Attack = 0;
    int32_t Defense = 0;
    int32_t Initiative = 0;
    int32_t Movement = 0;
    int32_t Spotting = 0;
    int32_t Range = 0;

    bool operator==(const SScnHero&) const = default;
};

using SScnHeroList = std::vector<SScnHero>;

// As a unit's strength: as many models as its type has.
constexpr int32_t FullStrength = -1;

struct SScnUnit {
    QString Name;
    QString Tags;

    // IDs in the unit type table; the last two are transports, and empty for none.
    QString Type;
    QString OrganicTransport;
    QString ExtraType;

    int32_t Side = -1;
    int32_t Flag = -1; // the unit's faction
    uint8_t Auxiliary = 0;
    uint8_t ExtraFlag = 0;
    uint8_t Unique = 0;
    int32_t Strength = FullStrength;
    int32_t MaxStrength = -1;
    int32_t HitPoints = -1;
    int32_t Morale = -1;
    int32_t ExtraValue1 = 0;
    int32_t Experience = -1;
    int32_t Entrenchment = 0;
    int32_t ExtraValue2 = -1;
    int32_t ExtraValue3 = -1;
    int32_t AIBehavior = 0;
    int32_t AIZone = 0;
    int32_t RandRadius = -1;
    int32_t RandZone = -1;
    int32_t IconOrientation = NoDirection; // without one, the unit faces as its side does
    QString StrengthPlate;
    SScnConditionList Trigger;
    SScnHeroList Heroes;

    std::array<QString, 3> TypeIds() const { return {Type, OrganicTransport, ExtraType}; }
    bool operator==(const SScnUnit&) const = default;
};
