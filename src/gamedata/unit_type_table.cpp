#include "gamedata/unit_type_table.h"

#include "core/log.h"
#include "gamedata/record_file.h"
#include "gamedata/word_bits.h"

namespace {

constexpr const char* TraitWords[] = {
    "nopurchase", "noupgrade",  "noreplace",   "green",      "minefield", "minekiller", "minesweeper",
    "nozoc",      "reconmove",  "kamikaze",    "camo",       "assault",   "fearless",   "heroic",
    "valdane",    "leadership", "support",     "heavypull",  "unique",    "flyer",      "terrifying",
    "evade",      "visible",    "notransport", "amphibious", "titan"};

// The file names the weapons that a record points to.
using WeaponIds = std::array<QString, WeaponSlotCount>;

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

class CWeaponResolver {
public:
    explicit CWeaponResolver(CWeaponTable& weapons) : m_Weapons(weapons) {}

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
    for (int slot = 0; slot < WeaponSlotCount; ++slot)
        type.Weapons[slot] = resolver.Resolve(weaponIds[slot]);
    type.TraitBits = BitsOfWords(type.Traits.toLower(), TraitWords);
    return type;
}

SRecordRow ToRow(const SUnitType& type) {
    WeaponIds weaponIds;
    std::ranges::transform(type.Weapons, weaponIds.begin(),
                           [](const SWeaponType* weapon) { return weapon ? weapon->ID : QString(); });
    SRecordRow row;
    Columns(row, type, weaponIds);
    return row;
}

// Empty comments group the file for the eye: two between factions, one between classes.
int SeparatorLength(const SUnitType& previous, const SUnitType& next) {
    if (previous.Faction != next.Faction)
        return 2;
    return previous.Class != next.Class ? 1 : 0;
}

} // namespace

CStatus CUnitTypeTable::Load(const QString& path, CWeaponTable& weapons) {
    CTableReader reader(path);
    if (CStatus status = reader.CheckOpen("unit types"); !status)
        return g_Log.Report(status);

    Clear();
    CWeaponResolver resolver(weapons);
    while (reader.ReadRow())
        if (!reader.GetField(0).isEmpty())
            Append(FromRow(reader, resolver));
    return CStatus::Success();
}

CStatus CUnitTypeTable::Save() const {
    CRecordFileWriter file("Unit types", ToRow({}));
    const SUnitType* previous = nullptr;
    for (const SUnitType* type : *this) {
        if (previous)
            file.AddEmptyComments(SeparatorLength(*previous, *type));
        file.AddRecord(ToRow(*type), type->ShortName);
        previous = type;
    }
    return file.Save(FileName);
}
