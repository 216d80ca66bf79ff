// CCombatTab: the unit editor's panels that try the tables out in the combat simulator, and show a run's log.
#pragma once

#include "htmlui/field_binder.h"
#include "tools/combat/fight_test.h"

class CCombatTab {
public:
    explicit CCombatTab(const CMyHTMLViewCtrl& page) : m_Page(page) {}

    // The chosen unit types stay chosen by their position.
    void FillLists() const;

    void OnFight();
    void OnRunMegaTest() const;
    void ShowSelectedLog() const;

private:
    CFieldBinder Fields() const { return {m_Page, CFieldBinder::EDirection::ReadBack}; }

    const CMyHTMLViewCtrl& m_Page;
    std::vector<SCombatTestRow> m_FightResults;
};
