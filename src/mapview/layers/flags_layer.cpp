/*
 * Gives the palette one flag sprite per faction and draws on the map the flag that each hex
 * stores.
 */
#include "mapview/layers/flags_layer.h"

#include "gamedata/faction_table.h"
#include "mapview/layers/palette_drawing.h"
#include "platform/containers.h"
#include "platform/text_format.h"

std::vector<SPalettePicture> CFlagsEditLayer::PalettePictures() {
    m_Flags.resize(g_Factions.size());
    return PicturesOf(
        m_Flags, [](int faction) { return Format("Overlays/Flags/%02d.png", faction); }, GetItemSize(), "flags.png");
}

void CFlagsEditLayer::DrawItem(QPainter& painter, const QRect& cell, int item) const {
    DrawHexOutline(painter, cell.topLeft());
    DrawPaletteSprite(painter, m_Flags[item], 0, cell.topLeft());
}

void CFlagsEditLayer::DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) {
    // Stored flags count from NeutralFlag, so a hex holding NeutralFlag gets sprite 0. Widening to
    // 64 bits first keeps the subtraction from overflowing.
    if (const CSpriteImage* flag = ElementAt(m_Flags, int64_t{g_Scenario.GetHex(hex).Flag} - NeutralFlag))
        canvas.DrawSprite(*flag, 0, box);
}
