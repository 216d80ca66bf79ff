// Trigger conditions. A trigger is a list of them, and holds when they all do; the game decides that at play time.
#pragma once

#include "scenario/record_family.h"

#include <QString>

#include <vector>

enum class EConditionKind : int32_t { Time = 0, Map = 1, Tag = 2, Random = 3 };

struct SScnCondition {
    virtual ~SScnCondition() = default;
    virtual std::unique_ptr<SScnCondition> Clone() const = 0;
    virtual bool Equals(const SScnCondition& other) const = 0;

    // One line of localised text.
    virtual QString Describe() const = 0;

    EConditionKind Kind;

protected:
    explicit SScnCondition(EConditionKind kind) : Kind(kind) {}
};

template <class Self, EConditionKind StoredKind>
using TCondition = TFamilyMember<Self, SScnCondition, StoredKind>;

// A range of turns.
struct SScnTimeCondition : TCondition<SScnTimeCondition, EConditionKind::Time> {
    int32_t From = 1;
    int32_t To = -1;

    QString Describe() const override;
    bool operator==(const SScnTimeCondition&) const = default;
};

// What a map condition counts.
namespace Counted {

enum ECode : int32_t {
    AxisFlags = 0,
    AlliedFlags = 1,
    NeutralFlags = 2,
    AxisUnits = 3,
    AlliedUnits = 4,
    AxisPrestige = 5,
    AlliedPrestige = 6,
};

} // namespace Counted

namespace Comparison {

enum ECode : int32_t { LessThan = 0, NoMoreThan = 1, EqualTo = 2, NoLessThan = 3, MoreThan = 4 };

} // namespace Comparison

// A count on the map, compared with a number.
struct SScnMapCondition : TCondition<SScnMapCondition, EConditionKind::Map> {
    int32_t What = Counted::AxisFlags;
    int32_t Where = 0; // a Place
    int32_t Comparision = Comparison::LessThan;
    int32_t Number = 0;
    int32_t ExtraValue = -1;

    // Which units count; -1 for any.
    int32_t UnitClass = -1;
    int32_t UnitFaction = -1;
    QString UnitTag;
    int32_t UnitAux = -1;

    QString Describe() const override;
    bool operator==(const SScnMapCondition&) const = default;
};

struct SScnTagCondition : TCondition<SScnTagCondition, EConditionKind::Tag> {
    QString Tag;

    QString Describe() const override;
    bool operator==(const SScnTagCondition&) const = default;
};

struct SScnRandomCondition : TCondition<SScnRandomCondition, EConditionKind::Random> {
    int32_t Prob = 0;

    QString Describe() const override;
    bool operator==(const SScnRandomCondition&) const = default;
};

using ConditionFamily =
    TFamily<SScnCondition, SScnTimeCondition, SScnMapCondition, SScnTagCondition, SScnRandomCondition>;

// Never holds a null entry.
using SScnConditionList = std::vector<TClonePtr<SScnCondition>>;

// A whole trigger as one line.
QString DescribeConditions(const SScnConditionList& conditions);
