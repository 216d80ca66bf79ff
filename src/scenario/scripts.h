// A scenario's rules: scripts, which act when their trigger holds, and outcomes, which end the game.
#pragma once

#include "scenario/actions.h"
#include "scenario/conditions.h"

// When in the turn the game looks at a script.
namespace RunMoment {

enum ECode : int32_t {
    EndOfTurn = 0,
    Instantly = 1,
    BeginningOfAxisTurn = 2,
    EndOfAxisTurn = 3,
    BeginningOfAlliedTurn = 4,
    EndOfAlliedTurn = 5,
};

} // namespace RunMoment

struct SScnScript {
    SScnConditionList Trigger;
    SScnActionList Actions;
    int32_t RunAt = RunMoment::EndOfTurn;
    int32_t RunCount = 1;
    int32_t SkipCount = 0;

    bool operator==(const SScnScript&) const = default;
};

constexpr int32_t NoWinner = -1;

struct SScnOutcome {
    QString Name;
    int32_t ExtraValue = 0;
    int32_t Winner = 0; // a side, or NoWinner
    SScnConditionList Trigger;

    bool operator==(const SScnOutcome&) const = default;
};
