/*
 * Loads weapon types from a table file and saves them through the same column list. Loading also
 * derives the trait bits and adjusts the minimum range, so a loaded record can differ from its
 * row.
 */
#include "gamedata/weapon_table.h"

#include "core/log.h"
#include "gamedata/record_file.h"
#include "gamedata/word_bits.h"

namespace {

// Word i sets bit i, so the order must follow EWeaponTrait, from "indirect" at bit 0 to "terror"
// at bit 4.
constexpr const char* TraitWords[] = {"indirect", "aa", "bulky", "area", "terror"};

void Columns(auto& column, auto& weapon) {
    column("ID", weapon.ID);
    column("Short Name", weapon.ShortName);
    column("Full Name", weapon.LongName);
    column("Min Range", weapon.MinRange);
    column("Max Range", weapon.MaxRange);
    column("Accuracy", weapon.Accuracy);
    column("Accuracy per Hex", weapon.AccuracyPerHex);
    column("Strength", weapon.Strength);
    column("Armour piercing", weapon.ArmourPiercing);
    column("Shots", weapon.Shots);
    column("Ammo", weapon.Ammo);
    column("Traits", weapon.Traits);
}

SWeaponType FromRow(const CTableReader& row) {
    SWeaponType weapon;
    CColumnReader columns(row);
    Columns(columns, weapon);
    weapon.TraitBits = BitsOfWords(weapon.Traits.toLower(), TraitWords);
    // A weapon with ranges 0 to 6 becomes 1 to 6, and Save writes the 1. One with 0 and 0 stays as
    // it is.
    if (weapon.MaxRange > 0 && weapon.MinRange == 0)
        weapon.MinRange = 1;
    return weapon;
}

SRecordRow ToRow(const SWeaponType& weapon) {
    SRecordRow row;
    Columns(row, weapon);
    return row;
}

} // namespace

CStatus CWeaponTable::Load(const QString& path) {
    CTableReader reader(path);
    if (CStatus status = reader.CheckOpen("weapons"); !status)
        return g_Log.Report(status);

    // Only an opened file may empty the table; a failed open has returned by now.
    Clear();
    while (reader.ReadRow())
        if (!reader.GetField(0).isEmpty())
            Append(FromRow(reader));
    return CStatus::Success();
}

CStatus CWeaponTable::Save() const {
    CRecordFileWriter file("Weapon list", ToRow({}));
    for (const SWeaponType* weapon : *this)
        file.AddRecord(ToRow(*weapon), weapon->ShortName);
    return file.Save(FileName);
}
