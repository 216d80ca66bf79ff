/*
 * Drags a sprite in the effects editor, saves, and reads the table back from disk. The game folder
 * is put together from links to the sample's folders and one real table, which is the file
 * expected to change.
 */
#include "tests/journey/journey.h"
#include "tools/efxeditor/effect_tables.h"

#include <QFile>

namespace {

// In the effects editor.
constexpr QPoint Preview(740, 360);
constexpr QPoint SaveButton(782, 739);

TEST_F(Journey, ASpriteIsMovedAndSavedInTheEffectsEditor) {
    for (const QString folder : {"Data", "Graphics", "UI"})
        ASSERT_TRUE(QFile::link(SAMPLE_GAME "/" + folder, PathOf(folder)));
    // The language's copy comes before the sample's own table.
    const QString table =
        WriteFile("Localization/en/Graphics/attack.kxdat", "FormatVersion\t1\n\na\n\nb\n\nwarden_otter_\t1\t(90,90)");

    m_Editor.Start(PathOf(""));
    m_Editor.WaitForFrame("Untitled");
    m_Editor.Press("alt+e Up Return");
    m_Editor.WaitForWindow("Effects Editor");
    m_Editor.Press("Left Left Down");
    m_Editor.MoveMouse(Preview);
    // One command holds the button through a move of 20 right and 30 down.
    m_Editor.Xdotool({"mousedown", "1", "mousemove_relative", "20", "30", "mouseup", "1"});
    m_Editor.MoveMouse(SaveButton);
    m_Editor.Xdotool({"click", "1"});
    m_Editor.Press("Escape");
    m_Editor.WaitForFrame("Untitled");

    SEffectTables saved;
    // Reads the path written above, so the test passes only if the editor saved to the language's
    // copy.
    ASSERT_TRUE(Succeeded(saved.Load(table)));
    EXPECT_EQ(saved.Units.at(0).Offsets[0], QPoint(72, 59));
}

} // namespace
