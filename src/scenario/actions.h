// Script actions: what the game does when a script's trigger holds. Their one-byte flags keep whatever a file held.
#pragma once

#include "scenario/record_family.h"

#include <QString>

#include <vector>

enum class EActionType : int32_t {
    Points = 0,
    OldWeather = 1, // only in older files
    Ai = 2,
    VictoryHexes = 3,
    Message = 4,
    Center = 5,
    OldTag = 6, // only in older files
    Weather = 7,
    Hex = 8,
    Param = 9,
    Unit = 10,
    Tag = 11,
};

struct SScnAction {
    virtual ~SScnAction() = default;
    virtual std::unique_ptr<SScnAction> Clone() const = 0;
    virtual bool Equals(const SScnAction& other) const = 0;

    // One line of text.
    virtual QString Describe() const = 0;

    EActionType Type;

protected:
    explicit SScnAction(EActionType type) : Type(type) {}
};

template <class Self, EActionType StoredType>
using TAction = TFamilyMember<Self, SScnAction, StoredType>;

// Gives prestige to the sides.
struct SScnPointsAction : TAction<SScnPointsAction, EActionType::Points> {
    int32_t Axis = 0;
    int32_t Allied = 0;

    QString Describe() const override;
    bool operator==(const SScnPointsAction&) const = default;
};

namespace Behavior {

enum ECode : int32_t {
    Default = 0,
    Attacker = 1,
    Defender = 2,
    HoldPassive = 3,
    HoldActive = 4,
    HoldFire = 5,
    MoveTo = 6,
    Patrol = 7,
    RandomPatrol = 8,
    RandomMoveTo = 9,
    Disembark = 10,
    Berserk = 11,
};

constexpr bool UsesZone(int32_t behavior) {
    return behavior >= MoveTo;
}

} // namespace Behavior

// Sets the behaviour of a side's units in a place.
struct SScnAiAction : TAction<SScnAiAction, EActionType::Ai> {
    int32_t UnitSide = 0;
    int32_t UnitBranch = -1; // -1 for all
    int32_t Where = 0;       // a Place
    int32_t AIBehavior = Behavior::Default;
    int32_t AIZone = 0;

    QString Describe() const override;
    bool operator==(const SScnAiAction&) const = default;
};

// Turns the hexes of a zone into objectives, or back.
struct SScnVHAction : TAction<SScnVHAction, EActionType::VictoryHexes> {
    int32_t MakeHexes = 0;
    int32_t Where = 0; // a zone, from 0

    QString Describe() const override;
    bool operator==(const SScnVHAction&) const = default;
};

struct SScnMessageAction : TAction<SScnMessageAction, EActionType::Message> {
    uint8_t ShowToAxis = 0;
    uint8_t ShowToAllies = 0;
    QString Message;

    QString Describe() const override;
    bool operator==(const SScnMessageAction&) const = default;
};

// Centres the players' view on a hex.
struct SScnCenterAction : TAction<SScnCenterAction, EActionType::Center> {
    uint8_t ShowToAxis = 0;
    uint8_t ShowToAllies = 0;
    int32_t HexX = -1;
    int32_t HexY = -1;

    QString Describe() const override;
    bool operator==(const SScnCenterAction&) const = default;
};

struct SScnWeatherAction : TAction<SScnWeatherAction, EActionType::Weather> {
    int32_t Cloudy = 0;
    int32_t Rain = 0;
    int32_t Snow = 0;
    int32_t Sandstorm = 0;

    QString Describe() const override;
    bool operator==(const SScnWeatherAction&) const = default;
};

// As the zone of a hex or unit action: the hexes within HexRadius of (HexX, HexY) instead.
constexpr int32_t AroundHex = -1;

// Changes hexes. The three flags and three masks say which of the values below them apply.
struct SScnHexAction : TAction<SScnHexAction, EActionType::Hex> {
    int32_t Zone = 0;
    int32_t HexX = 0;
    int32_t HexY = 0;
    int32_t HexRadius = 1;

    uint8_t SetTerrain = 0;
    uint8_t SetString = 0;
    uint8_t SetFlag = 0;
    uint32_t TileMask = 0;
    uint32_t FeatureMask = 0;
    uint32_t SpecialMask = 0;

    int32_t Terrain = 0;
    std::vector<int32_t> Tiles;
    std::vector<int32_t> Features;
    int32_t Flag = 0;
    int32_t String = 0;
    uint32_t SpecialValues = 0;

    QString Describe() const override;
    bool operator==(const SScnHexAction&) const = default;
};

// Applies an operation with a value to a parameter of the scenario.
struct SScnParamAction : TAction<SScnParamAction, EActionType::Param> {
    int32_t Param = 0;
    int32_t Action = 0;
    int32_t Value = 0;

    QString Describe() const override;
    bool operator==(const SScnParamAction&) const = default;
};

// Applies an operation with a value to a parameter of the units that match a filter.
struct SScnUnitAction : TAction<SScnUnitAction, EActionType::Unit> {
    uint8_t Side1 = 0;
    uint8_t Side2 = 0;
    uint8_t ExtraFlag1 = 0;
    uint8_t ExtraFlag2 = 0;
    uint8_t ExtraFlag3 = 0;
    int32_t UnitClass = -1;
    int32_t UnitFaction = -1;
    uint8_t Core = 0;
    uint8_t Aux = 0;
    QString UnitTag;

    int32_t Zone = 0;
    int32_t HexX = 0;
    int32_t HexY = 0;
    int32_t HexRadius = 1;

    int32_t Param = 0;
    int32_t Action = 0;
    int32_t Value = 0;

    QString Describe() const override;
    bool operator==(const SScnUnitAction&) const = default;
};

// Adds or removes a tag.
struct SScnTagAction : TAction<SScnTagAction, EActionType::Tag> {
    int32_t Action = 0;
    QString Tag;
    uint8_t GlobalTag = 0;

    QString Describe() const override;
    bool operator==(const SScnTagAction&) const = default;
};

using ActionFamily =
    TFamily<SScnAction, SScnPointsAction, SScnAiAction, SScnVHAction, SScnMessageAction, SScnCenterAction,
            SScnWeatherAction, SScnHexAction, SScnParamAction, SScnUnitAction, SScnTagAction>;

// In running order. Never holds a null entry.
using SScnActionList = std::vector<TClonePtr<SScnAction>>;
