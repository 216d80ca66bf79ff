/*
 * Covers groups of mountain or volcano tops with large tiles first, working down to single hexes.
 * Consider collects candidates from the whole map, and Place then tries one stage after another on
 * all of them. Hexes under a larger tile carry a temporary mark in the peak layer, which keeps
 * later stages off them and is cleared at the end.
 */
#include "mapview/tilegen/passes.h"
#include "platform/containers.h"

namespace {

// Must be the layer in which the stages' tiles are found: with its tile elsewhere, an anchor would
// still look free to the next stage.
constexpr int StandardPeakLayer = 8;
constexpr int HivePeakLayer = 7;

// In the peak layer, until the run ends: a larger tile spans this hex.
constexpr int32_t Covered = -2;

constexpr int32_t AllAround = NorthEast | East | SouthEast | SouthWest | West | NorthWest;

struct SPeakStage {
    int32_t Terrain;
    int32_t CoveredSides;
    TileName Standard;
    TileName Hive; // empty where a hive has no such tile
};

// Within a terrain, larger tiles must come first, or the single-hex stage would use up the free
// hexes.
constexpr SPeakStage Stages[] = {
    {Terrain::MountainTop, AllAround, "tile_mountain_22_peak_7hex.png"},
    {Terrain::MountainTop, East | NorthEast, "tile_mountain_21_peak_3hex.png"},
    {Terrain::MountainTop, East, "tile_mountain_20_peak_2hex.png"},
    {Terrain::MountainTop, NoDirection, "tile_mountain_19_peak_1hex.png"},
    {Terrain::VolcanoTop, AllAround, "tile_mountain_24_volcano_7hex.png", "tile_hall_01.png"},
    {Terrain::VolcanoTop, East | NorthEast, "tile_mountain_23_volcano_3hex.png"},
    {Terrain::VolcanoTop, NoDirection, "tile_mountain_25_volcano_1hex.png", "tile_ventilation_shaft_01.png"},
};

} // namespace

CPeakPass::CPeakPass(CGenerationRun& run) : m_Run(run), m_Layer(run.IsHive() ? HivePeakLayer : StandardPeakLayer) {}

void CPeakPass::Consider(const SSite& site) {
    const SScnHex& hex = site.Hex;
    const bool isTop = hex.OverlayTerrain == Terrain::MountainTop || hex.OverlayTerrain == Terrain::VolcanoTop;
    // A hex that already holds the mark is collected whatever its terrain, so that Place clears
    // it.
    if (IsIndexOf(hex.Tiles, m_Layer) && (isTop || hex.Tiles[m_Layer] == Covered))
        m_Sites.push_back(site);
}

void CPeakPass::Place() {
    for (const SPeakStage& stage : Stages)
        if (const TileName name = m_Run.IsHive() ? stage.Hive : stage.Standard; !name.empty())
            for (const SSite& site : m_Sites)
                PlacePeak(site, stage.Terrain, stage.CoveredSides, name);

    // Going from NoTile to Covered and back leaves the run's change sum as it was.
    for (const SSite& site : m_Sites)
        if (site.Hex.Tiles[m_Layer] == Covered)
            m_Run.Overwrite(site.Hex.Tiles[m_Layer], NoTile);
}

void CPeakPass::PlacePeak(const SSite& anchor, int32_t terrain, int32_t coveredSides, TileName name) {
    const auto isFree = [&](const SScnHex& hex) {
        return hex.OverlayTerrain == terrain && IsIndexOf(hex.Tiles, m_Layer) && hex.Tiles[m_Layer] == NoTile;
    };
    // A missing tile has to stop here, before neighbours are marked. Sides beyond the map's edge
    // are never free, so the neighbours marked below do exist.
    if (!isFree(anchor.Hex) || (m_Run.SidesWhere(anchor, isFree) & coveredSides) != coveredSides || !m_Run.Find(name))
        return;
    m_Run.Place(anchor.Hex, name);
    for (const EHexDirection direction : g_HexDirections)
        if (coveredSides & direction)
            m_Run.Overwrite(m_Run.Neighbour(anchor, direction)->Tiles[m_Layer], Covered);
}
