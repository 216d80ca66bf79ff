// CCombatSim: resolves an engagement between two units by the game's combat rules, and logs every step.
#pragma once

#include "gamedata/terrain_table.h"
#include "tools/combat/combat_status.h"
#include "tools/combat/combat_unit.h"
#include "tools/combat/volley.h"

#include <span>

// Where and how an engagement is fought.
struct SEngagement {
    const SCombatUnit* DefensiveFireUnit = nullptr; // fires on the attacker before the fight
    int32_t AttackerTerrain = 0;
    int32_t DefenderTerrain = 0;
    bool Assault = false; // an assault phase follows the ranged one
    int32_t Range = 0;
    int32_t DefensiveFireRange = 0;
};

struct SCombatSlot {
    SCombatUnit Unit;
    int32_t Initiative = 0;
    int32_t Terrain = 0;
    HitQueue Hits; // received, and not yet taken
};

class CCombatSim {
public:
    enum ESlot { Attacker, Defender, Supporter, SlotCount };

    // In place of dice: expected values.
    static constexpr CRandom* Prediction = nullptr;
    // Bounds the time that an engagement takes and the length of its log.
    static constexpr int64_t MaxShots = 100'000;

    CCombatSim(const SEngagement& engagement, std::span<const STerrainType> terrains, ELogging logging = ELogging::On)
        : m_Engagement(engagement), m_Terrains(terrains), m_Log(logging) {}

    // Every unit must have a type. Fails for a terrain that does not exist, and for more than MaxShots.
    SCombatStatus ResolveEngagement(const SCombatUnit& attacker, const SCombatUnit& defender, CRandom* dice);

    // The outcome of the last engagement.
    const SCombatUnit& Unit(ESlot slot) const { return m_Slots[slot].Unit; }
    const QString& LogText() const { return m_Log.Text(); }
    int64_t ShotsFired() const { return m_ShotsFired; }

private:
    enum class EPhase { Ranged, Assault };

    // What the weapons of one shooter have in common.
    struct SAttack {
        ESlot Shooter;
        ESlot Target;
        EPhase Phase;
        int32_t Range;
        int32_t Accuracy;
        int32_t Defense;
    };

    void Enter(ESlot slot, const SCombatUnit& unit, int32_t terrain);
    void GiveDefensiveFire();
    void Fight();
    void RollInitiative();
    int32_t RollInitiativeOf(const SCombatUnit& unit);
    void FightPhase(EPhase phase);
    void FireInTurn(ESlot first, ESlot second, int64_t advantage, EPhase phase);
    void FireAtOnce(EPhase phase);
    void ApplyHits(ESlot slot, int64_t limit);
    void ApplyAllHits(ESlot slot);

    // In combat_sim_fire.cpp.
    void Fire(ESlot shooter, ESlot target, EPhase phase);
    int32_t EffectiveAccuracy(ESlot shooter, ESlot target, EPhase phase);
    int32_t ModifyAccuracy(int32_t accuracy, int64_t modifier, const char* format);
    int32_t ReduceByCover(int32_t accuracy, ESlot target);
    int32_t DefenseInTerrain(ESlot target);
    void FireWeapon(const SAttack& attack, const SWeaponType& weapon);
    const char* ReasonToHoldFire(const SAttack& attack, const SWeaponType& weapon) const;
    SVolley Aim(const SAttack& attack, const SWeaponType& weapon);
    int32_t DefenseAgainst(const SAttack& attack, const SWeaponType& weapon);
    void Resolve(const SVolley& volley, HitQueue& hits);

    const SUnitType& TypeOf(ESlot slot) const { return *Unit(slot).Type; }
    const STerrainType& TerrainOf(ESlot slot) const { return m_Terrains[m_Slots[slot].Terrain]; }

    SEngagement m_Engagement;
    std::span<const STerrainType> m_Terrains;
    std::array<SCombatSlot, SlotCount> m_Slots;
    CRandom* m_Dice = Prediction;
    CCombatLog m_Log;
    int64_t m_ShotsFired = 0;
};
