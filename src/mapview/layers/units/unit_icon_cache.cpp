/*
 * Keeps one image per icon name and facing. FindIcon creates the entry without needing the
 * picture, while GetIcon looks at the sheet and turns an empty one into null.
 */
#include "mapview/layers/units/unit_icon_cache.h"

#include "core/data_paths.h"
#include "gamedata/tile_set.h"
#include "platform/text_format.h"
#include "scenario/hex_geometry.h"

const CSpriteImage* CUnitIconCache::GetIcon(const QString& icon, int32_t direction) {
    const CSpriteImage* image = FindIcon(icon, direction);
    return image && !image->Sheet().isNull() ? image : nullptr;
}

const CSpriteImage* CUnitIconCache::FindIcon(const QString& icon, int32_t direction) {
    const int facing = DirectionIndex(direction);
    if (facing < 0)
        return nullptr;
    // Entries of a map stay in place, so returned pointers survive later insertions. Only
    // ForgetMissing ends them, for missing pictures.
    const auto [entry, isNew] = m_Icons.try_emplace({icon, facing});
    CSpriteImage& image = entry->second;
    // File names count facings from 1, so facing 0 ends in 01.
    if (isNew)
        image.LoadOnFirstUse(ResolveDataPath(EDataFolder::Graphics, Format("Units/%s%02d.png", icon, facing + 1)),
                             {g_TileSet.UnitWidth, g_TileSet.UnitHeight});
    return &image;
}

void CUnitIconCache::ForgetMissing() {
    std::erase_if(m_Icons, [](const auto& entry) { return entry.second.Sheet().isNull(); });
}
