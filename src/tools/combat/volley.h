// SVolley: the shots of one weapon, which become hits by dice or by their expected values.
#pragma once

#include "platform/random.h"
#include "tools/combat/combat_log.h"

#include <deque>

struct SCombatHit {
    int32_t Damage = 0;
};

using HitQueue = std::deque<SCombatHit>;

struct SVolley {
    int32_t Shots = 0;
    int32_t Accuracy = 0;   // 0 to 100
    int64_t Efficiency = 0; // added to the result roll of each hit
};

// From 0 to `highest`.
constexpr int32_t RollDie(CRandom& dice, int32_t highest) {
    return dice.Next() * (highest + 1) / CRandom::Limit;
}

// Both log the outcome of every shot and queue the hits that do damage.
void RollVolley(const SVolley& volley, CRandom& dice, HitQueue& hits, CCombatLog& log);
void PredictVolley(const SVolley& volley, HitQueue& hits, CCombatLog& log);
