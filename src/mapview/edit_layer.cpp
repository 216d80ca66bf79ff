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

CStatus CEditLayer::LoadPaletteImages(std::span<CSpriteImage> images, const QStringList& names, QSize frameSize,
                                      const QString& group) {
    const CDataFolders graphics(EDataFolder::Graphics);
    std::vector<const CSpriteImage*> all;
    for (qsizetype i = 0; i < names.size(); ++i) {
        images[i].LoadOnFirstUse(graphics.Find(names[i]), frameSize);
        all.push_back(&images[i]);
    }
    CSpriteImage::DecodeTogether(all);

    const auto failed = std::ranges::find_if(all, [](const CSpriteImage* image) { return image->Sheet().isNull(); });
    if (failed == all.end())
        return CStatus::Success();
    g_Log.Write("Failed to load %s", group);
    return CStatus::Failure(Format("Failed to load the picture 'Graphics/%s'.", names[failed - all.begin()]));
}

CStatus CEditLayer::LoadPaletteImage(CSpriteImage& image, const QString& name, QSize frameSize, const QString& group) {
    return LoadPaletteImages({&image, 1}, {name}, frameSize, group);
}
