/*
 * Copies up to three heroes into fixed rows, binds the rows to the page and, on confirmation,
 * builds the list anew from them.
 */
#include "dialogs/heroes_dialog.h"

#include "platform/containers.h"
#include "platform/text_format.h"

void CHeroesDlg::BindFields(const CFieldBinder& page) {
    // Filling touches only rows that have a hero, but reading takes in all three, so that a new
    // hero can be typed into an empty row.
    const int rowCount = page.IsFilling() ? ShownCount() : CountOf(m_Rows);
    for (int i = 0; i < rowCount; ++i) {
        const CFieldBinder row = page.WithPrefix(Format("Hero%d", i + 1));
        SScnHero& hero = m_Rows[i];
        row.Text("Name", hero.Name);
        row.Text("Image", hero.Image);
        row.OptionalInteger("Attack", hero.Attack, /*unset=*/0);
        row.OptionalInteger("Defense", hero.Defense, /*unset=*/0);
        row.OptionalInteger("Initiative", hero.Initiative, /*unset=*/0);
        row.OptionalInteger("Movement", hero.Movement, /*unset=*/0);
        row.OptionalInteger("Spotting", hero.Spotting, /*unset=*/0);
        row.OptionalInteger("Range", hero.Range, /*unset=*/0);
    }
}

void CHeroesDlg::OnInitPage() {
    std::copy_n(m_Record.begin(), ShownCount(), m_Rows.begin());
    TRecordDlg::OnInitPage();
}

void CHeroesDlg::OnOK() {
    TRecordDlg::OnOK();
    SScnHeroList heroes;
    for (SScnHero& hero : m_Rows) {
        hero.Name = hero.Name.trimmed();
        hero.Image = hero.Image.trimmed();
        // Emptying the name or image removes a hero, and later rows move up.
        if (!hero.Name.isEmpty() && !hero.Image.isEmpty())
            heroes.push_back(hero);
    }
    // ShownCount still measures the old record here, so this must come before the assignment. Of
    // five heroes, the last two are carried over.
    heroes.insert(heroes.end(), m_Record.begin() + ShownCount(), m_Record.end());
    m_Record = std::move(heroes);
}

int CHeroesDlg::ShownCount() const {
    return std::min(CountOf(m_Rows), CountOf(m_Record));
}
