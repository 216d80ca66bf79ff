// CWeaponTable: the game's weapon types, read from and written back to "weapons.kxdat".
#pragma once

#include "gamedata/record_table.h"
#include "platform/status.h"

enum class EWeaponTrait : uint32_t {
    Indirect = 1U << 0,
    AntiAir = 1U << 1,
    Bulky = 1U << 2,
    Area = 1U << 3,
    Terror = 1U << 4,
};

struct SWeaponType {
    QString ID;
    QString ShortName;
    QString LongName;
    int32_t MinRange = 0;
    int32_t MaxRange = 0;
    int32_t Accuracy = 100;
    int32_t AccuracyPerHex = 0;
    int32_t Strength = 1;
    int32_t ArmourPiercing = 0;
    int32_t Shots = 1;
    int32_t Ammo = 0;
    uint32_t TraitBits = 0; // derived from Traits when the table is read
    QString Traits;

    bool HasTrait(EWeaponTrait mask) const { return (TraitBits & static_cast<uint32_t>(mask)) != 0; }
};

class CWeaponTable : public TRecordTable<SWeaponType> {
public:
    static constexpr const char* FileName = "weapons.kxdat";

    // Both log a failure and leave the table and the file as they were.
    CStatus Load(const QString& path);
    CStatus Save() const;
};

inline CWeaponTable g_Weapons;
