/*
 * Drives the real editor through renaming a weapon in its unit editor, then loads the written
 * table to find the new short name. The data folders are only links, while the weapon table is a
 * file of its own that saving may replace.
 */
#include "gamedata/weapon_table.h"
#include "tests/journey/journey.h"

#include <QFile>

namespace {

// In the unit editor.
constexpr QPoint SaveWeaponsButton(735, 540);

TEST_F(Journey, AWeaponIsRenamedAndSavedInTheUnitEditor) {
    for (const QString folder : {"Data", "Graphics", "UI"})
        ASSERT_TRUE(QFile::link(SAMPLE_GAME "/" + folder, PathOf(folder)));
    // The language's copy comes before the sample's own table.
    const QString table = WriteFile("Localization/en/Data/weapons.kxdat", "pike\tPike\nhook\tHook\n");

    m_Editor.Start(PathOf(""));
    m_Editor.WaitForFrame("Untitled");
    m_Editor.Press("alt+e Up Up Return");
    m_Editor.WaitForWindow("Unit Editor");
    m_Editor.Press("Down Tab Tab Tab Tab Tab Tab");
    m_Editor.Type("Crook");
    m_Editor.MoveMouse(SaveWeaponsButton);
    m_Editor.Xdotool({"click", "1"});
    // The table written above begins with "pike", so a leading # shows that the editor has saved
    // it.
    m_Editor.WaitUntil("the table is saved", [&] { return ReadBytes(table).startsWith('#'); });

    CWeaponTable saved;
    ASSERT_TRUE(Succeeded(saved.Load(table)));
    EXPECT_EQ(saved.GetAt(1)->ShortName, "Crook");
}

} // namespace
