// Short ways to write the conditions and actions of the sample scenarios.
#pragma once

#include "scenario/code_texts.h"
#include "scenario/hex_geometry.h"
#include "scenario/scripts.h"

// Zones share one range of numbers with fixed places such as PrimaryObjectives. They begin at
// FirstZone, so zone 1 becomes FirstZone + 1.
constexpr int32_t InZone(int zone) {
    return Place::FirstZone + zone;
}

// With one argument the end stays at -1, as in Turns(5).
inline SScnTimeCondition Turns(int32_t from, int32_t to = -1) {
    SScnTimeCondition condition;
    condition.From = from;
    condition.To = to;
    return condition;
}

// Takes constants of Counted, Place and Comparison in that order. The number is the right side of
// the comparison, so MoreThan with 0 asks for at least one.
inline SScnMapCondition Count(int32_t what, int32_t where, int32_t comparison, int32_t number) {
    SScnMapCondition condition;
    condition.What = what;
    condition.Where = where;
    condition.Comparision = comparison;
    condition.Number = number;
    return condition;
}

inline SScnTagCondition Tagged(const QString& tag) {
    SScnTagCondition condition;
    condition.Tag = tag;
    return condition;
}

// The percentage is stored as given, with no check of its range.
inline SScnRandomCondition Chance(int32_t percent) {
    SScnRandomCondition condition;
    condition.Prob = percent;
    return condition;
}

inline SScnMessageAction Announce(const QString& message) {
    SScnMessageAction action;
    action.ShowToAxis = action.ShowToAllies = 1;
    action.Message = message;
    return action;
}

inline SScnCenterAction LookAt(SHexCoord hex) {
    SScnCenterAction action;
    action.ShowToAxis = action.ShowToAllies = 1;
    action.HexX = hex.X;
    action.HexY = hex.Y;
    return action;
}

inline SScnTagAction Tag(const QString& tag) {
    SScnTagAction action;
    action.Tag = tag;
    return action;
}

inline SScnPointsAction Reward(int32_t firstSide, int32_t secondSide) {
    SScnPointsAction action;
    action.Axis = firstSide;
    action.Allied = secondSide;
    return action;
}

// The two zones are written differently: the origin is a place and goes through InZone, while the
// goal is stored as the bare zone number. Callers pass bare numbers for both.
inline SScnAiAction Order(int32_t side, int fromZone, int32_t behavior, int toZone) {
    SScnAiAction action;
    action.UnitSide = side;
    action.Where = InZone(fromZone);
    action.AIBehavior = behavior;
    action.AIZone = toZone;
    return action;
}

inline SScnVHAction MakeObjective(int zone) {
    SScnVHAction action;
    action.Where = zone;
    return action;
}

// Clouds and sandstorm get the same percentage, so neither can be set apart from the other here.
inline SScnWeatherAction Sandstorm(int32_t percent) {
    SScnWeatherAction action;
    action.Cloudy = action.Sandstorm = percent;
    return action;
}

inline SScnHexAction HandOver(int zone, int32_t faction) {
    SScnHexAction action;
    action.Zone = zone;
    action.SetFlag = 1;
    action.Flag = faction;
    return action;
}
