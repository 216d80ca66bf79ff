/*
 * Runs an engagement on copies of the units: optional defensive fire on the attacker, one
 * initiative roll for each side, a ranged phase and, if asked for, an assault phase. Fire only
 * queues hits in the target's slot, and ApplyHits later takes them from its strength. The order of
 * these two calls therefore decides how many models are left to shoot back. Without dice the same
 * path runs on expected values.
 */
#include "tools/combat/combat_sim.h"

#include "tools/combat/saturate.h"

#include <limits>

namespace {

constexpr int32_t HighestInitiativeRoll = 2;

} // namespace

SCombatStatus CCombatSim::ResolveEngagement(const SCombatUnit& attacker, const SCombatUnit& defender, CRandom* dice) {
    // Checked before anything is reset, so a refusal here leaves the previous outcome in place.
    if (!IsIndexOf(m_Terrains, m_Engagement.AttackerTerrain) || !IsIndexOf(m_Terrains, m_Engagement.DefenderTerrain))
        return {.RefusalKey = "IDS_UED_UNKNOWN_TERRAIN"};
    m_Log.Clear();
    m_Dice = dice;
    m_ShotsFired = 0;
    Enter(Attacker, attacker, m_Engagement.AttackerTerrain);
    Enter(Defender, defender, m_Engagement.DefenderTerrain);

    if (m_Engagement.DefensiveFireUnit)
        GiveDefensiveFire();
    if (Unit(Attacker).Strength != 0)
        Fight();
    // The count is judged only at the end. Exactly MaxShots still succeeds.
    if (m_ShotsFired <= MaxShots)
        return SCombatStatus::Success();
    return {.RefusalKey = "IDS_UED_FIGHT_TOO_LARGE",
            .Attacker = attacker.Type->ShortName,
            .Defender = defender.Type->ShortName};
}

void CCombatSim::Enter(ESlot slot, const SCombatUnit& unit, int32_t terrain) {
    m_Slots[slot].Unit = unit;
    m_Slots[slot].Terrain = terrain;
    m_Slots[slot].Hits.clear();
}

void CCombatSim::GiveDefensiveFire() {
    m_Log.Add("*** Defensive fire\n");
    // The supporter only shoots and is never a target, so its terrain and its queue are not
    // needed.
    m_Slots[Supporter].Unit = *m_Engagement.DefensiveFireUnit;
    if (Unit(Supporter).Strength != 0)
        Fire(Supporter, Attacker, EPhase::Ranged);
    // These hits land before the fight, so the attacker rolls initiative and shoots with what is
    // left of it.
    ApplyAllHits(Attacker);
}

void CCombatSim::Fight() {
    // Rolled once, so the same advantage holds in both phases.
    RollInitiative();
    FightPhase(EPhase::Ranged);
    if (m_Engagement.Assault) {
        m_Log.Add("*** ASSAULT PHASE\n\n");
        FightPhase(EPhase::Assault);
    }
}

void CCombatSim::RollInitiative() {
    m_Log.Add("*** Calculate initiative\n\n>>Attacker initiative:\n");
    m_Slots[Attacker].Initiative = RollInitiativeOf(Unit(Attacker));
    m_Log.Add(">>Defender initiative:\n");
    m_Slots[Defender].Initiative = RollInitiativeOf(Unit(Defender));
}

int32_t CCombatSim::RollInitiativeOf(const SCombatUnit& unit) {
    // Summed in 64 bits and limited once at the end. A base of 5, 250 experience points (level 2),
    // a morale of 90 and a roll of 1 give 5 + 2 + 0 + 1 = 8.
    int64_t sum = 0;
    const auto add = [&](const char* format, int32_t points) {
        m_Log.Add(format, points);
        sum += points;
    };
    add("Base value: %d\n", unit.Type->Initiative);
    if (const int32_t bonus = ExperienceLevel(unit))
        add("Exp bonus: +%d\n", bonus);
    if (const int32_t modifier = MoraleModifiers(unit).Initiative)
        add("Morale modifier: %+d\n", modifier);
    // A prediction adds no roll, so units with equal values tie and fire simultaneously.
    if (m_Dice)
        add("Dice roll: +%d\n", RollDie(*m_Dice, HighestInitiativeRoll));
    m_Log.Add("Effective initiative: %d\n\n", Saturate(sum));
    return Saturate(sum);
}

void CCombatSim::FightPhase(EPhase phase) {
    const int64_t advantage = int64_t{m_Slots[Attacker].Initiative} - m_Slots[Defender].Initiative;
    if (advantage > 0) {
        m_Log.Add("*** Attacker shoots first (initiative advantage: %d)\n\n", advantage);
        FireInTurn(Attacker, Defender, advantage, phase);
    } else if (advantage < 0) {
        m_Log.Add("*** Defender shoots first (initiative advantage: %d)\n\n", -advantage);
        FireInTurn(Defender, Attacker, -advantage, phase);
    } else {
        m_Log.Add("*** Simultaneous fire (equal initiative)\n\n");
        FireAtOnce(phase);
    }
}

// The advantage is the damage that the second side takes before it answers. With an advantage of 3
// and three queued hits of 2, two land first, and the third waits until the second side has fired.
void CCombatSim::FireInTurn(ESlot first, ESlot second, int64_t advantage, EPhase phase) {
    Fire(first, second, phase);
    ApplyHits(second, advantage);
    if (Unit(second).Strength != 0) {
        Fire(second, first, phase);
        ApplyAllHits(first);
    }
    // Needed even when the second side is dead, because it empties the queue for the next phase.
    ApplyAllHits(second);
}

void CCombatSim::FireAtOnce(EPhase phase) {
    // Both sides fire before either takes a hit, so neither loses models before its shots. With
    // dice, the defender has already gained experience from the first volley when it fires.
    Fire(Attacker, Defender, phase);
    Fire(Defender, Attacker, phase);
    ApplyAllHits(Defender);
    ApplyAllHits(Attacker);
}

// The hit that crosses the limit still lands whole; those behind it stay queued.
void CCombatSim::ApplyHits(ESlot slot, int64_t limit) {
    SCombatSlot& struck = m_Slots[slot];
    for (; !struck.Hits.empty() && limit > 0; struck.Hits.pop_front()) {
        // Hits on a unit without models are dropped, so its strength never falls below zero here.
        if (struck.Unit.Strength == 0)
            return struck.Hits.clear();
        limit -= struck.Hits.front().Damage;
        TakeHit(struck.Unit, struck.Hits.front().Damage);
    }
}

// The rules' limit of 99999 points was meant as none at all, yet a large fight scores more: every hit lands.
void CCombatSim::ApplyAllHits(ESlot slot) {
    ApplyHits(slot, std::numeric_limits<int64_t>::max());
}
