// CUnitTypeTable: the game's unit types, read from and written back to "unittypes.kxdat".
#pragma once

#include "gamedata/weapon_table.h"

#include <array>

// A plain enumeration, because a table may hold any number as a class.
namespace UnitClass {

enum ECode : int32_t {
    Any = -1,
    Infantry = 1,
    HeavyInfantry = 2,
    Walker = 3,
    HeavyWalker = 4,
    Vehicle = 5,
    HeavyVehicle = 6,
    Tank = 7,
    HeavyTank = 8,
    Artillery = 9,
    Aircraft = 10,
    Stationary = 11,
    Titan = 12,
    Transport = 13,
};

} // namespace UnitClass

enum class EUnitTrait : uint32_t {
    NoPurchase = 1U << 0,
    NoUpgrade = 1U << 1,
    NoReplace = 1U << 2,
    Green = 1U << 3,
    Minefield = 1U << 4,
    MineKiller = 1U << 5,
    MineSweeper = 1U << 6,
    NoZoneOfControl = 1U << 7,
    ReconMove = 1U << 8,
    Kamikaze = 1U << 9,
    Camo = 1U << 10,
    Assault = 1U << 11,
    Fearless = 1U << 12,
    Heroic = 1U << 13,
    Valdane = 1U << 14,
    Leadership = 1U << 15,
    Support = 1U << 16,
    HeavyPull = 1U << 17,
    Unique = 1U << 18,
    Flyer = 1U << 19,
    Terrifying = 1U << 20,
    Evade = 1U << 21,
    Visible = 1U << 22,
    NoTransport = 1U << 23,
    Amphibious = 1U << 24,
    Titan = 1U << 25,
};

constexpr int WeaponSlotCount = 4;

struct SUnitType {
    QString ID;
    QString ShortName;
    QString LongName;
    QString Icon; // what the names of its six picture files begin with
    int32_t Faction = 0;
    int32_t Cost = 0;
    int32_t Class = 0;
    int32_t MaxNumber = 10; // models at full strength
    int32_t HitPoints = 1;  // of one model
    int32_t MovementType = 0;
    int32_t Movement = 1;
    int32_t Spotting = 1;
    int32_t Initiative = 1;
    int32_t MeleeAccuracy = 50;
    int32_t RangedAccuracy = 50;
    int32_t Defense = 0;
    std::array<const SWeaponType*, WeaponSlotCount> Weapons{}; // records of the weapon table; any slot may be empty
    QString Traits;
    uint32_t TraitBits = 0; // derived from Traits when the table is read

    bool HasTrait(EUnitTrait mask) const { return (TraitBits & static_cast<uint32_t>(mask)) != 0; }
};

class CUnitTypeTable : public TRecordTable<SUnitType> {
public:
    static constexpr const char* FileName = "unittypes.kxdat";

    // Both log a failure and leave the table and the file as they were. Load appends a placeholder to `weapons` for
    // each weapon ID that it lacks. Save refuses when the file would name a record's weapon by an empty ID, or by one
    // that finds another weapon of `weapons` when it is read again.
    CStatus Load(const QString& path, CWeaponTable& weapons = g_Weapons);
    CStatus Save(const CWeaponTable& weapons = g_Weapons) const;
};

inline CUnitTypeTable g_UnitTypes;
