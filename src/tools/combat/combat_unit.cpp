/*
 * Keeps a unit's state as a number of models and the hit points of the front one, and derives
 * losses, experience level and morale modifiers from it. TakeHit and LossesBetween rely on the
 * same convention: the models behind the front one are unhurt.
 */
#include "tools/combat/combat_unit.h"

#include "tools/combat/saturate.h"

namespace {

constexpr int32_t ExperiencePerLevel = 100;
constexpr int32_t MaxExperienceLevel = 10;
constexpr int32_t NeutralMorale = 90;

struct SMoraleRow {
    int32_t Lowest;
    SMoraleModifiers Modifiers;
};

// Ordered from high to low, as the first row that the morale reaches is taken. The last row
// accepts any value, so the search always finds one.
constexpr SMoraleRow MoraleTable[] = {
    {91, {+2, +10}},
    {61, {0, 0}},
    {31, {-2, -10}},
    {std::numeric_limits<int32_t>::min(), {-5, -20}},
};

} // namespace

SCombatUnit AtFullStrength(const SUnitType& type) {
    return {.Type = &type, .Strength = type.MaxNumber, .HitPoints = type.HitPoints, .Morale = NeutralMorale};
}

void TakeHit(SCombatUnit& unit, int32_t damage) {
    if (unit.HitPoints > damage) {
        unit.HitPoints -= damage;
    } else {
        unit.Strength = Saturate(int64_t{unit.Strength} - 1);
        unit.HitPoints = unit.Type->HitPoints;
    }
}

SCombatLosses LossesBetween(const SCombatUnit& before, const SCombatUnit& after) {
    const int64_t models = int64_t{before.Strength} - after.Strength;
    // From 5 models with 3 points in front to 3 models with 2, at 4 points each, the loss is 3 - 2
    // + 4 * 2 = 9.
    return {Saturate(models), Saturate(int64_t{before.HitPoints} - after.HitPoints + before.Type->HitPoints * models)};
}

int32_t ExperienceLevel(const SCombatUnit& unit) {
    return std::min(unit.Experience / ExperiencePerLevel, MaxExperienceLevel);
}

SMoraleModifiers MoraleModifiers(const SCombatUnit& unit) {
    return std::ranges::find_if(MoraleTable, [&](const SMoraleRow& row) { return unit.Morale >= row.Lowest; })
        ->Modifiers;
}
