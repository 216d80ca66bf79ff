#include "mapview/edit_layer.h"

#include "core/data_paths.h"
#include "core/log.h"
#include "gamedata/tile_set.h"
#include "mapview/edit_layer_list.h"

QSize CEditLayer::GetItemSize() const {
    return g_TileSet.HexSize();
}

void CEditLayer::Draw(CMapCanvas& canvas, const SHexRange& range) {
    if (m_Shown && BeginDrawing(range))
        range.ForEach([&](SHexCoord hex) { DrawHex(canvas, canvas.Layout().BoxOrigin(hex), hex); });
}

int CEditLayer::SelectedItem() const {
    return m_List.GetSelectedItem();
}

CStatus CEditLayer::LoadPaletteImage(CSpriteImage& image, const QString& name, QSize frameSize, const QString& group) {
    if (image.Load(ResolveDataPath(EDataFolder::Graphics, name), frameSize.width(), frameSize.height()))
        return CStatus::Success();
    g_Log.Write("Failed to load %s", group);
    return CStatus::Failure(Format("Failed to load the picture 'Graphics/%s'.", name));
}
