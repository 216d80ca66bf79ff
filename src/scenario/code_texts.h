// The string-table keys behind the codes that conditions, actions and scripts store. A code is a position in its list.
#pragma once

#include <QString>

#include <array>
#include <span>

using CodeKeys = std::span<const char* const>;

inline constexpr std::array SideKeys = {"IDS_SIDE_AXIS", "IDS_SIDE_ALLIES"};

// The last two are plain words, shown as they stand unless the string table defines them.
inline constexpr std::array WhatKeys = {"IDS_WHAT_AXIS_FLAGS", "IDS_WHAT_ALLIED_FLAGS", "IDS_WHAT_NEUTRAL_FLAGS",
                                        "IDS_WHAT_AXIS_UNITS", "IDS_WHAT_ALLIED_UNITS", "axis prestige",
                                        "allied prestige"};

inline constexpr std::array WhereKeys = {"IDS_WHERE_ALL_MAP", "IDS_WHERE_PRIMARY_OBJECTIVES",
                                         "IDS_WHERE_SECONDARY_OBJECTIVES"};

inline constexpr std::array ComparisionKeys = {"IDS_COMPARISION_LESS_THAN", "IDS_COMPARISION_NO_MORE_THAN",
                                               "IDS_COMPARISION_EQUAL_TO", "IDS_COMPARISION_NO_LESS_THAN",
                                               "IDS_COMPARISION_MORE_THAN"};

// These begin with code -1.
inline constexpr std::array BranchKeys = {"IDS_BRANCH_ALL", "IDS_BRANCH_GROUND", "IDS_BRANCH_AIR", "IDS_BRANCH_NAVAL"};

inline constexpr std::array AIBehaviorKeys = {"IDS_AI_DEFAULT",
                                              "IDS_AI_ATTACKER",
                                              "IDS_AI_DEFENDER",
                                              "IDS_AI_HOLD_POSITION_PASSIVE",
                                              "IDS_AI_HOLD_POSITION_ACTIVE",
                                              "IDS_AI_HOLD_POSITION_FIRE",
                                              "IDS_AI_MOVE_TO",
                                              "IDS_AI_PATROL",
                                              "IDS_AI_RANDOM_PATROL",
                                              "IDS_AI_RANDOM_MOVE_TO",
                                              "IDS_AI_DISEMBARK",
                                              "IDS_AI_BERSERK"};

inline constexpr std::array MakeHexesKeys = {"IDS_MAKE_PRIMARY_OBJECTIVES", "IDS_MAKE_SECONDARY_OBJECTIVES",
                                             "IDS_MAKE_NORMAL"};

inline constexpr std::array TagActionKeys = {"IDS_ACTION_ADD", "IDS_ACTION_REMOVE"};

inline constexpr std::array RunAtKeys = {"IDS_RUN_AT_END_OF_TURN",
                                         "IDS_RUN_AT_INSTANTLY",
                                         "IDS_RUN_AT_BEGINNING_OF_AXIS_TURN",
                                         "IDS_RUN_AT_END_OF_AXIS_TURN",
                                         "IDS_RUN_AT_BEGINNING_OF_ALLIED_TURN",
                                         "IDS_RUN_AT_END_OF_ALLIED_TURN"};

// Where a condition counts or an action applies.
namespace Place {

enum ECode : int32_t { AllMap = 0, PrimaryObjectives = 1, SecondaryObjectives = 2, FirstZone = 3, Reserve = 35 };

} // namespace Place

// The localised text of a code; one outside its list shows as "#" and its number.
QString DescribeCode(CodeKeys keys, int32_t code, int32_t firstCode = 0);
QString DescribeUnknownCode(int32_t code);
QString DescribePlace(int32_t place);
QString DefaultZoneName(int zone);
