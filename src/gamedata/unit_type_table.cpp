/*
 * Loads unit types from a table file and saves them again, with one column list serving both
 * directions. Loading turns the weapon IDs of a row into pointers to records of the weapon table,
 * so that table has to be filled first; an ID that it lacks gets a placeholder there. Saving turns
 * the pointers back into IDs, and checks that each ID would lead a later load to the same weapon.
 */
#include "gamedata/unit_type_table.h"

#include "core/log.h"
#include "gamedata/record_file.h"
#include "gamedata/word_bits.h"

#include <QHash>

namespace {

// The position of a word is its bit, so the order must follow EUnitTrait: "nopurchase" is bit 0
// and "titan" is bit 25. The words stay in lower case because FromRow lowers the text before the
// search.
constexpr const char* TraitWords[] = {
    "nopurchase", "noupgrade",  "noreplace",   "green",      "minefield", "minekiller", "minesweeper",
    "nozoc",      "reconmove",  "kamikaze",    "camo",       "assault",   "fearless",   "heroic",
    "valdane",    "leadership", "support",     "heavypull",  "unique",    "flyer",      "terrifying",
    "evade",      "visible",    "notransport", "amphibious", "titan"};

// The file names the weapons that a record points to.
using WeaponIds = std::array<QString, WeaponSlotCount>;

// Runs with a CColumnReader to fill a record and with an SRecordRow to write one, where the record
// is const. The ID stays in front because Load tests field 0 to decide whether a row counts.
// Weapon IDs travel separately, since the record itself holds pointers.
void Columns(auto& column, auto& type, WeaponIds& weaponIds) {
    column("ID", type.ID);
    column("Short Name", type.ShortName);
    column("Full Name", type.LongName);
    column("Icon", type.Icon);
    column("Faction", type.Faction);
    column("Cost", type.Cost);
    column("Class", type.Class);
    column("Max Number", type.MaxNumber);
    column("Hit Points", type.HitPoints);
    column("Type of Movement", type.MovementType);
    column("Movement", type.Movement);
    column("Spotting", type.Spotting);
    column("Initiative", type.Initiative);
    column("Melee Accuracy", type.MeleeAccuracy);
    column("Ranged Accuracy", type.RangedAccuracy);
    column("Defense", type.Defense);
    column("Weapon 1", weaponIds[0]);
    column("Weapon 2", weaponIds[1]);
    column("Weapon 3", weaponIds[2]);
    column("Weapon 4", weaponIds[3]);
    column("Traits", type.Traits);
}

// Lives for one load, so placeholder numbers start at 1 again with the next.
class CWeaponResolver {
public:
    explicit CWeaponResolver(CWeaponTable& weapons) : m_Weapons(weapons) {}

    // An empty ID means an empty slot. An unknown ID is appended to the table with its own
    // spelling, so that saving the unit writes the same ID back. Unit records keep the returned
    // address, so a weapon record must not move when the table grows.
    const SWeaponType* Resolve(const QString& id) {
        if (id.isEmpty())
            return nullptr;
        if (const SWeaponType* weapon = m_Weapons.FindById(id))
            return weapon;
        return &m_Weapons.Append({.ID = id, .ShortName = Format("UNKNOWN WEAPON #%d", ++m_PlaceholderCount)});
    }

private:
    CWeaponTable& m_Weapons;
    int m_PlaceholderCount = 0;
};

SUnitType FromRow(const CTableReader& row, CWeaponResolver& resolver) {
    SUnitType type;
    WeaponIds weaponIds;
    CColumnReader columns(row);
    Columns(columns, type, weaponIds);
    // Columns must have run by now, as it is what fills weaponIds.
    for (int slot = 0; slot < WeaponSlotCount; ++slot)
        type.Weapons[slot] = resolver.Resolve(weaponIds[slot]);
    // Only a lowered copy is searched; Traits keeps its spelling for saving.
    type.TraitBits = BitsOfWords(type.Traits.toLower(), TraitWords);
    return type;
}

// A null slot becomes an empty ID, which Resolve reads as an empty slot again. TraitBits is not
// written, so a change of traits has to be made in Traits to reach the file.
SRecordRow ToRow(const SUnitType& type) {
    WeaponIds weaponIds;
    std::ranges::transform(type.Weapons, weaponIds.begin(),
                           [](const SWeaponType* weapon) { return weapon ? weapon->ID : QString(); });
    SRecordRow row;
    Columns(row, type, weaponIds);
    return row;
}

// The weapons that a unit types file can name: by its ID, the first weapon of the table that has it.
class CWeaponNames {
public:
    // The keys are IDs in the form in which they are read back, so IDs that differ only before
    // saving count as the same. The first weapon wins.
    explicit CWeaponNames(const CWeaponTable& weapons) {
        for (const SWeaponType* weapon : weapons)
            if (const QString id = ReadBackAs(weapon->ID); !m_FirstById.contains(id))
                m_FirstById.insert(id, weapon);
    }

    // Why a file that names the weapon of a slot would give another one, or nothing when it would not.
    QString Problem(const SWeaponType& weapon, int slot) const {
        const QString id = ReadBackAs(weapon.ID);
        // Resolve would read an empty ID as an empty slot, and the weapon would be lost. Slots are
        // counted from 1 in messages.
        if (id.isEmpty())
            return Format("has a weapon without an ID in slot %d, and the file could not name it.", slot + 1);
        // If weapons A and B both have the ID "12", the map holds A: a unit with A passes, and one
        // with B is reported. An ID that is not in the map passes too.
        if (const SWeaponType* first = m_FirstById.value(id); first && first != &weapon)
            return Format("has a weapon in slot %d whose ID \"%s\" another weapon has too, and the file would name "
                          "that one.",
                          slot + 1, id);
        return {};
    }

private:
    QHash<QString, const SWeaponType*> m_FirstById;
};

// Empty comments group the file for the eye: two between factions, one between classes.
int SeparatorLength(const SUnitType& previous, const SUnitType& next) {
    // The faction decides first: from faction 1 to 2 gives 2 even if the class stays the same,
    // while class 7 to 8 within a faction gives 1.
    if (previous.Faction != next.Faction)
        return 2;
    return previous.Class != next.Class ? 1 : 0;
}

} // namespace

CStatus CUnitTypeTable::Load(const QString& path, CWeaponTable& weapons) {
    CTableReader reader(path);
    if (CStatus status = reader.CheckOpen("unit types"); !status)
        return g_Log.Report(status);

    // Clearing waits until the file is known to be open, so a failed open keeps the old records.
    Clear();
    CWeaponResolver resolver(weapons);
    while (reader.ReadRow())
        if (!reader.GetField(0).isEmpty())
            Append(FromRow(reader, resolver));
    return CStatus::Success();
}

CStatus CUnitTypeTable::Save(const CWeaponTable& weapons) const {
    CRecordFileWriter file("Unit types", ToRow({}));
    const CWeaponNames weaponNames(weapons);
    const SUnitType* previous = nullptr;
    for (const SUnitType* type : *this) {
        // The first record has no predecessor and so no separator above it.
        if (previous)
            file.AddEmptyComments(SeparatorLength(*previous, *type));
        file.AddRecord(ToRow(*type), type->ShortName);
        // The loop goes on after a problem, so every slot of every unit is checked before the
        // final Save returns the outcome.
        for (int slot = 0; slot < WeaponSlotCount; ++slot)
            if (const SWeaponType* weapon = type->Weapons[slot])
                if (const QString problem = weaponNames.Problem(*weapon, slot); !problem.isEmpty())
                    file.Refuse(problem);
        previous = type;
    }
    return file.Save(FileName);
}
