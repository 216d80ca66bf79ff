// CUnitFilterScreen: chooses the class and the faction that the units palette is narrowed to.
#pragma once

#include "htmlui/html_screen.h"

class CUnitFilterScreen final : public CHTMLScreen {
public:
    // Both are written only when the designer confirms; -1 stands for any.
    CUnitFilterScreen(int32_t& unitClass, int32_t& faction)
        : CHTMLScreen("IDS_CAPTION_UNIT_FILTER", "editor_unitfilter.htm"), m_Class(unitClass), m_Faction(faction) {}

private:
    void OnInitPage() override;
    void BindFields(const CFieldBinder& page) override;

    int32_t& m_Class;
    int32_t& m_Faction;
};
