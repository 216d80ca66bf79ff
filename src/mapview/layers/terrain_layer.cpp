/*
 * Paints, erases and draws two terrain codes per hex, the base and the overlay. The selected item
 * decides through SelectedField which of them an edit touches. Each edit goes through SetTerrain,
 * so a changed hex is always settled.
 */
#include "mapview/layers/terrain_layer.h"

#include "gamedata/tile_set.h"
#include "mapview/layers/palette_drawing.h"
#include "mapview/layers/terrain_palette.h"
#include "platform/containers.h"

namespace {

constexpr int Inset = 5;
constexpr int CaptionHeight = 20;

} // namespace

std::vector<SPalettePicture> CTerrainEditLayer::PalettePictures() {
    return PicturesOf(
        m_Images, [](int terrain) { return QString(g_TerrainPalette[terrain].ImageFile); }, g_TileSet.HexSize(),
        "terrain.png");
}

QSize CTerrainEditLayer::GetItemSize() const {
    // Pictures are drawn at half size, so a hex 200 wide and 160 high needs a cell of 110 by 100.
    return {g_TileSet.HexWidth / 2 + 2 * Inset, g_TileSet.HexHeight / 2 + CaptionHeight};
}

void CTerrainEditLayer::DrawItem(QPainter& painter, const QRect& cell, int item) const {
    DrawPaletteSprite(painter, m_Images[item], 0, cell.topLeft() + QPoint(Inset, 0), /*divisor=*/2);
    DrawCaption(painter, cell.adjusted(0, cell.height() - CaptionHeight, 0, 0), g_TerrainPalette[item].Name);
}

EEditResult CTerrainEditLayer::Apply(SHexCoord hex) {
    return SetTerrain(g_Scenario.GetHex(hex), SelectedField(), SelectedItem());
}

EEditResult CTerrainEditLayer::Erase(SHexCoord hex) {
    return SetTerrain(g_Scenario.GetHex(hex), SelectedField(), Terrain::None);
}

EEditResult CTerrainEditLayer::ApplySecondary(SHexCoord hex) {
    // Field and terrain are fixed before the region is edited, so each hex gets the same change.
    const auto field = SelectedField();
    return EditRegion(hex, field,
                      [field, terrain = SelectedItem()](SScnHex& each) { return SetTerrain(each, field, terrain); });
}

void CTerrainEditLayer::DrawHex(CMapCanvas& canvas, QPoint box, SHexCoord hex) {
    const SScnHex& content = g_Scenario.GetHex(hex);
    // The base comes first so that the overlay lies on top of it. A code without a picture is
    // skipped.
    for (const int32_t terrain : {content.BaseTerrain, content.OverlayTerrain})
        if (const CSpriteImage* image = ElementAt(m_Images, terrain))
            canvas.DrawSprite(*image, 0, box);
}

int32_t SScnHex::*CTerrainEditLayer::SelectedField() const {
    // Codes below FirstOverlay are base terrains, the rest overlays.
    return SelectedItem() < Terrain::FirstOverlay ? &SScnHex::BaseTerrain : &SScnHex::OverlayTerrain;
}

EEditResult CTerrainEditLayer::SetTerrain(SScnHex& hex, int32_t SScnHex::*field, int32_t terrain) {
    const EEditResult result = Assign(hex.*field, terrain);
    // Settling is needed only after a real change.
    if (result != EEditResult::Unchanged)
        hex.SettleTerrain();
    return result;
}
