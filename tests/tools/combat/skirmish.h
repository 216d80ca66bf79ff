// SSkirmish: two like units of ten models on open ground, for a test to vary.
#pragma once

#include "tests/support/game_test.h"
#include "tools/combat/combat_sim.h"

struct SSkirmish {
    SSkirmish() = default;
    Q_DISABLE_COPY_MOVE(SSkirmish)
    ~SSkirmish() = default;

    CCombatSim Fight(CRandom* dice = CCombatSim::Prediction) const {
        CCombatSim sim(Engagement, Terrains);
        EXPECT_TRUE(sim.ResolveEngagement(Attacker, Defender, dice));
        return sim;
    }

    SUnitType Soldiers(const QString& name) const {
        return {.ShortName = name,
                .LongName = name,
                .Cost = 10,
                .Class = UnitClass::Infantry,
                .RangedAccuracy = 60,
                .Weapons = {&Rifle, nullptr, &Blade}};
    }

    // Two models of two hit points a side, few enough to follow every die.
    void MakeSmall() {
        Red.MaxNumber = Red.HitPoints = Blue.MaxNumber = Blue.HitPoints = 2;
        Attacker = AtFullStrength(Red);
        Defender = Supporter = AtFullStrength(Blue);
    }

    void AddDefensiveFire() { Engagement.DefensiveFireUnit = &Supporter; }

    SWeaponType Rifle{.ShortName = "Rifle", .MinRange = 1, .MaxRange = 2, .Strength = 60};
    SWeaponType Blade{.ShortName = "Blade", .Strength = 160};
    SUnitType Red = Soldiers("Red");
    SUnitType Blue = Soldiers("Blue");
    SCombatUnit Attacker = AtFullStrength(Red);
    SCombatUnit Defender = AtFullStrength(Blue);
    SCombatUnit Supporter = AtFullStrength(Blue);
    std::vector<STerrainType> Terrains{2};
    SEngagement Engagement{.DefenderTerrain = 1, .Range = 1, .DefensiveFireRange = 2};
};
