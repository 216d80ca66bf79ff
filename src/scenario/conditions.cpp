/*
 * Renders single conditions, and whole triggers by joining their lines with a linking text from
 * the string table.
 */
#include "scenario/conditions.h"

#include "core/string_table.h"
#include "platform/containers.h"
#include "scenario/code_texts.h"

QString SScnTimeCondition::Describe() const {
    return g_StringTable.Format("IDS_FORMAT_TURN_COND", From, To);
}

QString SScnMapCondition::Describe() const {
    // Prestige is counted without a place, so Where shows as "--" whatever it holds.
    const bool hasPlace = What != Counted::AxisPrestige && What != Counted::AlliedPrestige;
    const auto* whatKey = ElementAt(WhatKeys, What);
    // The markers are found by name, so a translation may put them in any order. An unknown What
    // shows as its number.
    return g_StringTable.Lookup("IDS_FORMAT_MAP_COND")
        .replace("%WHAT%", whatKey ? g_StringTable.Translate(*whatKey) : DescribeUnknownCode(What))
        .replace("%WHERE%", hasPlace ? DescribePlace(Where) : "--")
        .replace("%COMPARISION%", DescribeCode(ComparisionKeys, Comparision))
        .replace("%NUMBER%", QString::number(Number));
}

QString SScnTagCondition::Describe() const {
    return g_StringTable.Format("IDS_FORMAT_TAG_COND", Tag);
}

QString SScnRandomCondition::Describe() const {
    return g_StringTable.Format("IDS_FORMAT_RANDOM_CONDITION", Prob);
}

QString DescribeConditions(const SScnConditionList& conditions) {
    // An empty trigger gets a text of its own, not a blank line.
    if (conditions.empty())
        return g_StringTable.Lookup("IDS_NONE");
    QStringList lines;
    for (const auto& condition : conditions)
        lines += condition->Describe();
    return lines.join(' ' + g_StringTable.Lookup("IDS_AND") + ' ');
}
