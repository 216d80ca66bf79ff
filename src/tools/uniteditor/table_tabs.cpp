/*
 * Joins the two record tables to their page panels. The number tables pair a page field's ID with
 * the record member it edits, and the constructors hand them to the shared TRecordTab. Unit types
 * have more than numbers: their weapon slots are pointers into g_Weapons, which the page shows as
 * row numbers, so BindFields and ClearFields add the slots to what the base does.
 */
#include "tools/uniteditor/table_tabs.h"

#include "htmlui/option_lists.h"
#include "platform/text_format.h"

namespace {

constexpr TNumberField<SWeaponType> WeaponNumbers[] = {
    {"MinRange", &SWeaponType::MinRange},      {"MaxRange", &SWeaponType::MaxRange},
    {"Accuracy", &SWeaponType::Accuracy, 100}, {"AccuracyPerHex", &SWeaponType::AccuracyPerHex},
    {"Strength", &SWeaponType::Strength, 1},   {"ArmourPiercing", &SWeaponType::ArmourPiercing},
    {"Shots", &SWeaponType::Shots, 1},         {"Ammo", &SWeaponType::Ammo},
};

constexpr TNumberField<SUnitType> UnitTypeNumbers[] = {
    {"Faction", &SUnitType::Faction},
    {"Class", &SUnitType::Class},
    {"MaxNumber", &SUnitType::MaxNumber},
    {"HitPoints", &SUnitType::HitPoints},
    {"MovementType", &SUnitType::MovementType},
    {"Movement", &SUnitType::Movement},
    {"Spotting", &SUnitType::Spotting},
    {"Initiative", &SUnitType::Initiative},
    {"MeleeAccuracy", &SUnitType::MeleeAccuracy},
    {"RangedAccuracy", &SUnitType::RangedAccuracy},
    {"Defense", &SUnitType::Defense},
};

// Slots count from 0 in the record but from 1 on the page, so slot 0 is the field "Weapon1".
QString WeaponSlotId(int slot) {
    return Format("Weapon%d", slot + 1);
}

} // namespace

CWeaponTab::CWeaponTab(const CMyHTMLViewCtrl& page)
    : TRecordTab(page, g_Weapons, {"Weapon", "New Weapon", "IDS_UED_FAILED_SAVE_WEAPONS", WeaponNumbers}) {}

void CWeaponTab::FillList() const {
    FillWeaponOptions(List(), EBlankRow::Without);
}

CUnitTypeTab::CUnitTypeTab(const CMyHTMLViewCtrl& page)
    : TRecordTab(page, g_UnitTypes, {"Unit", "New Unit", "IDS_UED_FAILED_SAVE_UNITS", UnitTypeNumbers}) {}

void CUnitTypeTab::FillWeaponSlots() const {
    for (int slot = 0; slot < WeaponSlotCount; ++slot)
        FillWeaponOptions(Field(WeaponSlotId(slot)), EBlankRow::With);
}

void CUnitTypeTab::FillList() const {
    FillUnitTypeOptions(List(), EBlankRow::Without);
}

// A weapon is found by its address, because IDs may be equal or empty.
void CUnitTypeTab::BindFields(const CFieldBinder& page, SUnitType& type) const {
    TRecordTab::BindFields(page, type);
    for (int slot = 0; slot < WeaponSlotCount; ++slot) {
        // The pointer becomes a row for the list to show. When the page is being read, Integer
        // puts the chosen row here, or NoRow for none.
        int32_t row = g_Weapons.PositionOf(type.Weapons[slot]);
        page.Integer(WeaponSlotId(slot), row, NoRow);
        // Done only when reading, so that showing a record leaves its weapon pointers as they are.
        if (!page.IsFilling())
            type.Weapons[slot] = g_Weapons.GetAt(row);
    }
}

void CUnitTypeTab::ClearFields() const {
    TRecordTab::ClearFields();
    // Set after the base has cleared its fields, because Faction and Class are in the number table
    // too and must end on NoRow here.
    for (const char* id : {"Faction", "Class"})
        Field(id).SetValue(NoRow);
    for (int slot = 0; slot < WeaponSlotCount; ++slot)
        Field(WeaponSlotId(slot)).SetValue(NoRow);
}
