/*
 * Builds the one-line descriptions of script actions, mostly from string-table formats filled with
 * the action's fields. Coded fields go through the key lists first.
 */
#include "scenario/actions.h"

#include "core/string_table.h"
#include "scenario/code_texts.h"

QString SScnPointsAction::Describe() const {
    return g_StringTable.Format("IDS_FORMAT_PRESTIGE_ACTION", Axis, Allied);
}

QString SScnAiAction::Describe() const {
    // Branch codes begin at -1, so branch 0 picks the second key, the one for ground.
    return Format("Set AI behaviour of %s %s units in %s to %s", DescribeCode(SideKeys, UnitSide),
                  DescribeCode(BranchKeys, UnitBranch, /*firstCode=*/-1), DescribePlace(Where),
                  DescribeCode(AIBehaviorKeys, AIBehavior));
}

QString SScnVHAction::Describe() const {
    // Zones are stored from 0 and shown from 1. The sum is made in 64 bits because the largest
    // 32-bit zone would overflow.
    return g_StringTable.Format("IDS_FORMAT_VH_ACTION", int64_t{Where} + 1, DescribeCode(MakeHexesKeys, MakeHexes));
}

QString SScnMessageAction::Describe() const {
    return g_StringTable.Format("IDS_FORMAT_MESSAGE_ACTION");
}

QString SScnCenterAction::Describe() const {
    return g_StringTable.Format("IDS_FORMAT_CENTER_ACTION", HexX, HexY);
}

QString SScnWeatherAction::Describe() const {
    return g_StringTable.Format("IDS_FORMAT_WEATHER_ACTION", Cloudy, Rain, Snow, Sandstorm);
}

QString SScnHexAction::Describe() const {
    return "Hex Action";
}

QString SScnParamAction::Describe() const {
    return "Param Action";
}

QString SScnUnitAction::Describe() const {
    return "Unit Action";
}

QString SScnTagAction::Describe() const {
    return g_StringTable.Format("IDS_FORMAT_TAG_ACTION", DescribeCode(TagActionKeys, Action), Tag);
}
