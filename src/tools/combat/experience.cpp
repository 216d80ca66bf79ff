/*
 * Turns the hits queued on a target into experience for both sides. The base gain is the share of
 * a full unit that the hits destroy; the target gets it as it is, and the shooter gets it scaled
 * by the ratio of the two costs.
 */
#include "tools/combat/experience.h"

#include "tools/combat/saturate.h"

#include <cmath>

namespace {

constexpr int32_t MaxExperience = 1099;
constexpr int64_t ExperienceForWholeUnit = 50;
constexpr double MaxCostFactor = 10;

int32_t PendingDamage(const SCombatUnit& target, const HitQueue& hits) {
    // Plays the hits on a copy, so damage beyond a model's last points does not count.
    SCombatUnit struck = target;
    for (auto hit = hits.begin(); hit != hits.end() && struck.Strength != 0; ++hit)
        TakeHit(struck, hit->Damage);
    return LossesBetween(target, struck).HitPoints;
}

int64_t BaseGain(const SCombatUnit& target, const HitQueue& hits) {
    const SUnitType& type = *target.Type;
    if (type.HitPoints <= 0 || type.MaxNumber <= 0)
        return 0;
    // Destroying 30 points of a type with 10 models of 6 gives 30 * 50 / 6 / 10 = 25.
    return PendingDamage(target, hits) * ExperienceForWholeUnit / type.HitPoints / type.MaxNumber;
}

// 1 for equal costs, 10 when one is twenty times the other.
double CostGap(double dearer, double cheaper) {
    if (cheaper == 0)
        return dearer == 0 ? 1 : MaxCostFactor;
    return 1 + 9 * (dearer / cheaper - 1) / 19;
}

float CostFactor(int32_t shooterCost, int32_t targetCost) {
    const double factor =
        targetCost >= shooterCost ? CostGap(targetCost, shooterCost) : 1 / CostGap(shooterCost, targetCost);
    return static_cast<float>(std::clamp(factor, 1 / MaxCostFactor, MaxCostFactor));
}

void Gain(SCombatUnit& unit, int64_t points) {
    // A unit that comes in above the maximum keeps its experience.
    if (unit.Experience < MaxExperience)
        unit.Experience = std::min(Saturate(unit.Experience + points), MaxExperience);
}

} // namespace

void AwardExperience(SCombatUnit& shooter, SCombatUnit& target, const HitQueue& hits) {
    const int64_t base = BaseGain(target, hits);
    // The product is single precision on purpose: that decides which way some halves round.
    Gain(shooter, std::llround(CostFactor(shooter.Type->Cost, target.Type->Cost) * static_cast<float>(base)));
    Gain(target, base);
}
