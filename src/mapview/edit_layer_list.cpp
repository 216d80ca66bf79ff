/*
 * Builds the layers in painting order and keeps the current one and its palette selection as plain
 * indices, telling the layers when these change. CreateLayers first constructs the layers, then
 * gathers the pictures they require and loads them in one go, so one missing picture discards the
 * whole list. Decoding ahead works from file names alone and so needs no layers.
 */
#include "mapview/edit_layer_list.h"

#include "core/data_paths.h"
#include "core/log.h"
#include "core/string_table.h"
#include "gamedata/tile_set.h"
#include "mapview/layers/elevation_layer.h"
#include "mapview/layers/features_layer.h"
#include "mapview/layers/flags_layer.h"
#include "mapview/layers/special_hexes_layer.h"
#include "mapview/layers/strings_layer.h"
#include "mapview/layers/terrain_layer.h"
#include "mapview/layers/terrain_palette.h"
#include "mapview/layers/tile_layer.h"
#include "mapview/layers/units/units_layer.h"
#include "mapview/layers/zones_layer.h"
#include "platform/containers.h"

namespace {

// A failure is logged, and names the first file that failed.
CStatus LoadTogether(const std::vector<SPalettePicture>& pictures) {
    const CDataFolders graphics(EDataFolder::Graphics);
    std::vector<const CSpriteImage*> sprites;
    for (const SPalettePicture& picture : pictures) {
        picture.Sprite->LoadOnFirstUse(graphics.Find(picture.FileName), picture.FrameSize);
        sprites.push_back(picture.Sprite);
    }
    CSpriteImage::DecodeTogether(std::move(sprites));
    CSpriteImage::ForgetDecodedAhead();

    // A sheet can be judged only after the joint decoding. The search follows the layers' order,
    // so with several failures the earliest layer's picture is reported.
    const auto failed = std::ranges::find_if(pictures, [](const auto& each) { return each.Sprite->Sheet().isNull(); });
    if (failed == pictures.end())
        return CStatus::Success();
    g_Log.Write("Failed to load %S", failed->Group);
    return CStatus::Failure(Format("Failed to load the picture 'Graphics/%s'.", failed->FileName));
}

} // namespace

CEditLayerList g_EditLayers;

void CEditLayerList::DecodeSteadyPalettesAhead() {
    const CDataFolders graphics(EDataFolder::Graphics);
    // The largest first, since the others fit in beside them.
    QStringList paths{graphics.Find(CSpecialHexesEditLayer::PictureFile),
                      graphics.Find(CTerrainFeaturesEditLayer::PictureFile)};
    for (const STerrainPaletteEntry& entry : g_TerrainPalette)
        if (*entry.ImageFile)
            paths += graphics.Find(entry.ImageFile);
    CSpriteImage::DecodeAhead(paths);
}

CStatus CEditLayerList::CreateLayers() {
    // While the pictures load, and after a failure, no layer is current: GetCurrentLayer then
    // hands -1 to at(), which throws. Callers must therefore check the status before they ask for
    // the current layer or the selected item.
    m_Layers.clear();
    m_Current = -1;
    m_SelectedItem = 0;

    Add<CTerrainEditLayer>(g_StringTable.Lookup("IDS_LAYER_TERRAIN"));
    Add<CTerrainFeaturesEditLayer>(g_StringTable.Lookup("IDS_LAYER_TERRAIN_FEATURES"));
    for (int layer = 0; layer < CountOf(g_TileSet.Layers); ++layer)
        Add<CTileEditLayer>(layer);
    Add<CStringEditLayer>(g_StringTable.Lookup("IDS_LAYER_STRINGS"));
    Add<CFlagsEditLayer>(g_StringTable.Lookup("IDS_LAYER_FLAGS"));
    Add<CSpecialHexesEditLayer>(g_StringTable.Lookup("IDS_LAYER_SPECIAL_HEXES"));
    Add<CUnitsEditLayer>(g_StringTable.Lookup("IDS_LAYER_UNITS"));
    Add<CZonesEditLayer>(g_StringTable.Lookup("IDS_LAYER_ZONES"));
    Add<CElevationEditLayer>(g_StringTable.Lookup("IDS_LAYER_ELEVATION"));

    std::vector<SPalettePicture> pictures;
    for (const auto& layer : m_Layers)
        std::ranges::move(layer->PalettePictures(), std::back_inserter(pictures));
    if (CStatus status = LoadTogether(pictures); !status) {
        m_Layers.clear();
        return status;
    }
    m_Current = 0;
    return CStatus::Success();
}

// The old layer hears of its deactivation while it is still current and its selection still
// stands. The selection is reset before the new layer is activated, so that layer already sees its
// own first item. Choosing the current layer again goes through the same steps and also resets the
// selection.
void CEditLayerList::SetCurrentLayer(int index) {
    if (!IsIndexOf(m_Layers, index))
        return;
    GetCurrentLayer().Notify(ELayerNotice::Deactivated);
    m_Current = index;
    m_SelectedItem = 0;
    GetCurrentLayer().Notify(ELayerNotice::Activated);
}

int CEditLayerList::GetSelectedItem() const {
    // The stored number is left as it is and limited at each reading, because a palette's length
    // may change: a stored 5 reads as 2 with three items and as -1 with none.
    return std::min(m_SelectedItem, GetCurrentLayer().GetItemCount() - 1);
}

void CEditLayerList::SetSelectedItem(int item) {
    m_SelectedItem = item;
    GetCurrentLayer().Notify(ELayerNotice::ItemSelected);
}

void CEditLayerList::ToggleTileLayers() {
    std::optional<bool> show;
    for (const auto& layer : m_Layers) {
        if (layer->GetKind() != ELayerKind::Tile)
            continue;
        // Only the first tile layer decides; value_or keeps that answer for the rest. Layers that
        // are shown, hidden and shown thus all become hidden, and the next call shows all three.
        show = show.value_or(!layer->IsShown());
        layer->SetShown(*show);
    }
}

void CEditLayerList::NotifyAll(ELayerNotice notice) {
    for (const auto& layer : m_Layers)
        layer->Notify(notice);
}
