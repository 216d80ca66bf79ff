/*
 * Checks how much experience a volley gives to the shooter and its target, for units of various
 * costs and earlier experience.
 */
#include "tools/combat/experience.h"

#include <gtest/gtest.h>

// A target that costs more than the shooter earns it more, between 5 and 500 here, while the
// target gets 50 whatever the costs. Two costs of 0 count as equal. Gains stop at 1099, so 1090 +
// 50 is cut, but 2000 is left as it is.
TEST(CombatExperience, GrowsWithDamageAndRelativeCost) {
    const struct {
        int32_t ShooterCost, TargetCost, Before, ShooterAfter, TargetAfter;
    } cases[] = {
        {10, 10, 0, 50, 50},        {10, 20, 0, 74, 50},        {20, 10, 0, 34, 50}, {1, 900, 0, 500, 50},
        {900, 1, 0, 5, 50},         {0, 0, 0, 50, 50},          {0, 10, 0, 500, 50}, {10, 0, 0, 5, 50},
        {10, 10, 1090, 1099, 1099}, {10, 10, 2000, 2000, 2000},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        const SUnitType shooterType{.Cost = row.ShooterCost};
        const SUnitType targetType{.Cost = row.TargetCost, .MaxNumber = 2, .HitPoints = 3};
        SCombatUnit shooter = AtFullStrength(shooterType);
        SCombatUnit target = AtFullStrength(targetType);
        shooter.Experience = target.Experience = row.Before;
        AwardExperience(shooter, target, {{100}, {2}, {2}, {4}});
        EXPECT_EQ(shooter.Experience, row.ShooterAfter);
        EXPECT_EQ(target.Experience, row.TargetAfter);
    }
}
