/*
 * Keeps the marks of a hex as bits in one mask. The selected palette item names the bit to set or
 * clear, and drawing lays the frames of the set bits over each other.
 */
#include "mapview/layers/special_hexes_layer.h"

#include "mapview/layers/palette_drawing.h"

namespace {

// Marks beyond the mask's width share the bits of the first ones.
uint32_t BitOfMark(int mark) {
    // Mark 33 gets bit 1, and the remainder also keeps the shift below 32. A negative mark gets no
    // bit.
    return mark < 0 ? 0 : 1U << mark % 32;
}

} // namespace

std::vector<SPalettePicture> CSpecialHexesEditLayer::PalettePictures() {
    return {{&m_Marks, PictureFile, GetItemSize(), "special.png"}};
}

void CSpecialHexesEditLayer::DrawItem(QPainter& painter, const QRect& cell, int item) const {
    DrawHexOutline(painter, cell.topLeft());
    DrawPaletteSprite(painter, m_Marks, item, cell.topLeft());
}

void CSpecialHexesEditLayer::DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) {
    const uint32_t marks = g_Scenario.GetHex(hex).SpecialMask;
    const int count = marks != 0 ? GetItemCount() : 0;
    // A shared bit draws each frame that maps to it.
    for (int mark = 0; mark < count; ++mark)
        if (marks & BitOfMark(mark))
            canvas.DrawSprite(m_Marks, mark, box);
}

EEditResult CSpecialHexesEditLayer::SetMark(SHexCoord hex, bool set) const {
    return AssignBits(g_Scenario.GetHex(hex).SpecialMask, BitOfMark(SelectedItem()), set);
}
