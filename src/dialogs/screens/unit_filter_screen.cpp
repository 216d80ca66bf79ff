/*
 * Both lists offer a blank row that stands for any, and get their options before the base class
 * fills in the fields.
 */
#include "dialogs/screens/unit_filter_screen.h"

#include "htmlui/option_lists.h"

void CUnitFilterScreen::OnInitPage() {
    FillUnitClassOptions(Element("Class"), EBlankRow::With);
    FillFactionOptions(Element("Flag"), EBlankRow::With);
    CHTMLScreen::OnInitPage();
}

void CUnitFilterScreen::BindFields(const CFieldBinder& page) {
    page.Integer("Class", m_Class, /*fallback=*/-1);
    page.Integer("Flag", m_Faction, /*fallback=*/-1);
}
