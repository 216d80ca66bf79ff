// CUnitEditor: edits the weapon and unit-type tables in place, and tries them out. Cancel drops only what was typed
// into the record on show, and only the two save commands write files.
#pragma once

#include "htmlui/html_dialog.h"
#include "tools/uniteditor/combat_tab.h"
#include "tools/uniteditor/table_tabs.h"

class CUnitEditor final : public CTkHTMLInputDialog {
public:
    CUnitEditor();

private:
    void OnInitPage() override;
    void OnOK() override;
    void OnCommand(const CElement& button) override;
    void OnSelectionChanged(const CElement& option) override;
    void OnElementExpanded(const CElement& tab) override;
    bool OnBehaviorEvent(const SPageEvent& event) override;

    void OnElementCollapsed(const CElement& tab);

    CWeaponTab m_Weapons{Page()};
    CUnitTypeTab m_UnitTypes{Page()};
    CCombatTab m_Combat{Page()};
};
