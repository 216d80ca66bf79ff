// One unit's fire at another, weapon by weapon.
#include "tools/combat/combat_sim.h"
#include "tools/combat/experience.h"
#include "tools/combat/saturate.h"

// Fires every weapon of the shooter and queues the hits on the target, whose strength stays as it
// is until the caller applies them. Range, accuracy and terrain defense are worked out once and
// shared by all weapons.
void CCombatSim::Fire(ESlot shooter, ESlot target, EPhase phase) {
    m_Log.Add(">>%s shoots %s\n\n", TypeOf(shooter).LongName, TypeOf(target).LongName);
    const int32_t range = shooter == Supporter ? m_Engagement.DefensiveFireRange : m_Engagement.Range;
    const int32_t accuracy = EffectiveAccuracy(shooter, target, phase);
    const SAttack attack{shooter, target, phase, range, accuracy, DefenseInTerrain(target)};
    for (int index = 0; index < WeaponSlotCount; ++index) {
        // An empty slot is null and is skipped, yet the log keeps counting slots, so a weapon's
        // number is its place in the type.
        if (const SWeaponType* weapon = TypeOf(shooter).Weapons[index]) {
            m_Log.Add("[Weapon #%d: %s]\n", index + 1, weapon->ShortName);
            FireWeapon(attack, *weapon);
        }
    }
    // Must come before the hits are applied, since the gain is worked out from the queue and the
    // target's present strength. The queue was empty before this fire, so it holds this shooter's
    // hits alone. Predictions leave experience unchanged.
    if (m_Dice)
        AwardExperience(m_Slots[shooter].Unit, m_Slots[target].Unit, m_Slots[target].Hits);
}

int32_t CCombatSim::EffectiveAccuracy(ESlot shooter, ESlot target, EPhase phase) {
    int32_t accuracy = phase == EPhase::Assault ? TypeOf(shooter).MeleeAccuracy : TypeOf(shooter).RangedAccuracy;
    m_Log.Add("Base accuracy: %d\n", accuracy);
    // A shooter of level 3 against a target of level 5 gets 15 - 10 = +5.
    const int32_t experience = 5 * ExperienceLevel(Unit(shooter)) - 2 * ExperienceLevel(Unit(target));
    accuracy = ModifyAccuracy(accuracy, experience, "Exp modifier: %+d\n");
    // Works on the accuracy that experience has already changed, so the order of the two steps
    // affects the result.
    accuracy = ModifyAccuracy(accuracy, MoraleModifiers(Unit(shooter)).Accuracy, "Morale modifier: %+d\n");
    if (phase == EPhase::Ranged)
        accuracy = ReduceByCover(accuracy, target);
    // Cover above 100 percent or a large penalty could leave a negative accuracy.
    accuracy = std::max(accuracy, 0);
    m_Log.Add("Effective accuracy: %d\n\n", accuracy);
    return accuracy;
}

// A modifier counts in full from an accuracy of 50, and in proportion below that.
int32_t CCombatSim::ModifyAccuracy(int32_t accuracy, int64_t modifier, const char* format) {
    if (modifier == 0)
        return accuracy;
    m_Log.Add(format, modifier);
    const int64_t size = std::abs(modifier);
    // A modifier of 5 changes an accuracy of 40 by 40 * 5 / 50 = 4. At 60 the share would be 6, so
    // the modifier's own size of 5 is the limit.
    const int64_t change = std::min(accuracy * size / 50, size);
    return Saturate(modifier > 0 ? accuracy + change : accuracy - change);
}

int32_t CCombatSim::ReduceByCover(int32_t accuracy, ESlot target) {
    const int64_t fullCover = TerrainOf(target).Cover;
    if (fullCover <= 0 || TypeOf(target).HasTrait(EUnitTrait::Flyer))
        return accuracy;
    // Only infantry gets the full cover. A cover of 25 lowers an accuracy of 44 to 44 * 75 / 100 =
    // 33 for infantry, and to 44 * 88 / 100 = 38 for others, as half of 25 rounds down to 12.
    const int64_t cover = TypeOf(target).Class == UnitClass::Infantry ? fullCover : fullCover / 2;
    m_Log.Add("Defender's cover: -%d%%\n", cover);
    return Saturate(accuracy * (100 - cover) / 100);
}

int32_t CCombatSim::DefenseInTerrain(ESlot target) {
    const int64_t modifier = TerrainOf(target).DefenseModifier;
    if (modifier != 0)
        m_Log.Add("Terrain defense modifier: %+d\n\n", modifier);
    return Saturate(TypeOf(target).Defense + modifier);
}

void CCombatSim::FireWeapon(const SAttack& attack, const SWeaponType& weapon) {
    // The reason is itself passed as the format string, so its text must not contain a percent
    // sign.
    if (const char* reason = ReasonToHoldFire(attack, weapon))
        return m_Log.Add(reason);
    Resolve(Aim(attack, weapon), m_Slots[attack.Target].Hits);
    m_Log.Add("\n\n");
}

// Null for a weapon that fires.
const char* CCombatSim::ReasonToHoldFire(const SAttack& attack, const SWeaponType& weapon) const {
    // The tests run in order and the first that applies is logged. An assault uses only weapons
    // whose range is 0 to 0, and these fire in the ranged phase only at range 0.
    const bool assault = attack.Phase == EPhase::Assault;
    if (!assault && (attack.Range < weapon.MinRange || attack.Range > weapon.MaxRange))
        return "Out of range.\n\n";
    if (assault && (weapon.MinRange != 0 || weapon.MaxRange != 0))
        return "Not used in assault.\n";
    if (assault && TypeOf(attack.Target).HasTrait(EUnitTrait::Flyer))
        return "Cannot assault flyers.\n";
    // Goes by the slot and not by who shoots first, so a defender with the higher initiative holds
    // its bulky weapons too.
    if (attack.Shooter == Defender && weapon.HasTrait(EWeaponTrait::Bulky))
        return "Bulky weapon: not used for retaliation.\n";
    return nullptr;
}

SVolley CCombatSim::Aim(const SAttack& attack, const SWeaponType& weapon) {
    m_Log.Add("Attack strength: %d\n", weapon.Strength);
    const int64_t defense = DefenseAgainst(attack, weapon);
    // An accuracy of 80 that falls by 5 per hex is 65 at range 3. With a unit accuracy of 44 the
    // volley then hits with 65 * 44 / 100 = 28 percent.
    const int64_t weaponAccuracy = Saturate(weapon.Accuracy + int64_t{weapon.AccuracyPerHex} * attack.Range);
    const int64_t shots = Saturate(int64_t{Unit(attack.Shooter).Strength} * weapon.Shots);
    // Only in the attacker's slot; a titan that defends or gives defensive fire shoots its normal
    // number.
    const bool doubled = attack.Shooter == Attacker && TypeOf(Attacker).HasTrait(EUnitTrait::Titan);
    const SVolley volley{.Shots = Saturate(doubled ? 2 * shots : shots),
                         .Accuracy = std::clamp(Saturate(weaponAccuracy * attack.Accuracy / 100), 0, 100),
                         .Efficiency = weapon.Strength - defense};
    m_Log.Add("Firing accuracy (unit*weapon): %d\n", volley.Accuracy);
    m_Log.Add("Number of shots: %d\n", volley.Shots);
    m_Log.Add("Attack efficiency (attack-defense): %d\n", volley.Efficiency);
    return volley;
}

// The attack's defense already includes the terrain, while the base value in the log does not. A
// defense of 10 against a piercing of 25 loses 10 * 25 / 100 = 2, rounded down, and leaves 8.
int32_t CCombatSim::DefenseAgainst(const SAttack& attack, const SWeaponType& weapon) {
    const int64_t piercing = weapon.ArmourPiercing;
    const int32_t defense = Saturate(attack.Defense - attack.Defense * piercing / 100);
    if (piercing == 0)
        m_Log.Add("Defense: %d\n", defense);
    else
        m_Log.Add("Defense: %d (Base value: %d, weapon's armour piercing: %d%%)\n", defense,
                  TypeOf(attack.Target).Defense, piercing);
    return defense;
}

// Past the limit shots are only counted, so the engagement runs quickly to its end and is refused there.
void CCombatSim::Resolve(const SVolley& volley, HitQueue& hits) {
    // A negative number of shots must not lower the count.
    m_ShotsFired += std::max(volley.Shots, 0);
    if (m_ShotsFired > MaxShots)
        return;
    if (m_Dice)
        RollVolley(volley, *m_Dice, hits, m_Log);
    else
        PredictVolley(volley, hits, m_Log);
}
