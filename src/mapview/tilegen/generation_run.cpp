/*
 * Finds tiles by name and writes them into the scenario's hexes for the passes. Path parts are
 * searched on demand and cached, while whole file names are indexed once at construction. Fixed
 * and random placements alike end in Overwrite, which keeps the sum that tells whether the run
 * changed anything. That sum depends on the entries' addresses, so the hexes and their tile lists
 * must not move during a run.
 */
#include "mapview/tilegen/generation_run.h"

#include "platform/containers.h"

namespace {

// The address is mixed in so that two hexes exchanging their tiles do not cancel out in the sum.
uint64_t HashOfEntry(const int32_t& entry) {
    uint64_t hash = reinterpret_cast<uintptr_t>(&entry) * 0x9E3779B97F4A7C15U + static_cast<uint32_t>(entry);
    for (const uint64_t factor : {0xBF58476D1CE4E5B9U, 0x94D049BB133111EBU})
        hash = (hash ^ (hash >> 31)) * factor;
    return hash;
}

} // namespace

CGenerationRun::CGenerationRun(CScenario& scenario, const CTileSet& tileSet, CRandom& random,
                               std::optional<int32_t> onlyLayer)
    : m_Scenario(scenario), m_TileSet(tileSet), m_Random(random), m_OnlyLayer(onlyLayer) {
    for (int32_t layer = 0; layer < CountOf(tileSet.Layers); ++layer)
        for (int32_t index = 0; index < CountOf(tileSet.Layers[layer].FilePaths); ++index)
            IndexFileNames(tileSet.Layers[layer].FilePaths[index], {layer, index});
}

// Enters each name for which CTileSet::FindTile would find "/name.png" in this path.
void CGenerationRun::IndexFileNames(const QString& path, STileRef tile) {
    for (qsizetype end = path.indexOf(u".png"); end >= 0; end = path.indexOf(u".png", end + 1)) {
        const qsizetype start = path.lastIndexOf('/', end) + 1;
        const QStringView name = QStringView(path).sliced(start, end - start);
        // The first path with a name wins. The keys are views into the tile set's own strings,
        // which must stay unchanged while the run lives.
        if (start > 0 && !m_ByFileName.contains(name))
            m_ByFileName.insert(name, tile);
    }
}

std::optional<STileRef> CGenerationRun::Find(TileName name) {
    // A failed search is cached too. Equal literals can have different addresses and be searched
    // twice, hence the test before a name is noted as missing.
    const auto [entry, isNew] = m_Found.try_emplace(name.data());
    if (isNew) {
        const QString text = QString::fromLatin1(name.data(), std::ssize(name));
        entry->second = m_TileSet.FindTile(text);
        if (!entry->second && !m_MissingNames.contains(text))
            m_MissingNames += text;
    }
    return entry->second;
}

std::optional<STileRef> CGenerationRun::FindComposite(const QString& name) const {
    const auto found = m_ByFileName.find(name);
    return found == m_ByFileName.end() ? std::nullopt : std::optional(*found);
}

void CGenerationRun::Fill(SScnHex& hex, const STileRange& range) {
    if (range.First.empty())
        return;
    const auto first = Find(range.First);
    const auto last = Find(range.Last);
    if (!first || !last || first->Layer != last->Layer || last->Index < first->Index || !MayWrite(hex, first->Layer))
        return;
    int32_t& entry = hex.Tiles[first->Layer];
    // An entry already within the range is kept and draws no number. For indexes 10 to 13, Draw(4)
    // gives 0 to 3, so each of the four can come up.
    if (entry < first->Index || entry > last->Index)
        Overwrite(entry, first->Index + Draw(last->Index - first->Index + 1));
}

void CGenerationRun::Place(SScnHex& hex, TileName name, int offset, TileName layerName) {
    const auto tile = Find(name);
    const auto host = layerName == name ? tile : Find(layerName);
    if (tile && host)
        Place(hex, {host->Layer, tile->Index + offset});
}

void CGenerationRun::Place(SScnHex& hex, STileRef tile) {
    // An offset can lead past the layer's last tile; the index test drops such a placement.
    if (MayWrite(hex, tile.Layer) && IsIndexOf(m_TileSet.Layers[tile.Layer].FilePaths, tile.Index))
        Overwrite(hex.Tiles[tile.Layer], tile.Index);
}

void CGenerationRun::Overwrite(int32_t& entry, int32_t tile) {
    // The old content's hash must be taken away before the entry changes. Writing A, then B, then
    // A again brings the sum back to where it was.
    m_ChangeSum -= HashOfEntry(entry);
    entry = tile;
    m_ChangeSum += HashOfEntry(entry);
}

bool CGenerationRun::MayWrite(const SScnHex& hex, int32_t layer) const {
    return m_OnlyLayer.value_or(layer) == layer && IsIndexOf(hex.Tiles, layer) &&
           !(hex.HandPlacedMask & HandPlacedBit(layer));
}
