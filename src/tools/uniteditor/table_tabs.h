// The unit editor's panels for the weapon table and the unit-type table.
#pragma once

#include "gamedata/unit_type_table.h"
#include "tools/uniteditor/record_tab.h"

class CWeaponTab final : public TRecordTab<CWeaponTable> {
public:
    explicit CWeaponTab(const CMyHTMLViewCtrl& page);

private:
    void FillList() const override;
};

class CUnitTypeTab final : public TRecordTab<CUnitTypeTable> {
public:
    explicit CUnitTypeTab(const CMyHTMLViewCtrl& page);

    void FillWeaponSlots() const;

private:
    void FillList() const override;
    void BindFields(const CFieldBinder& page, SUnitType& type) const override;
    void ClearFields() const override;
};
