/*
 * Brings values from older scenario files up to their present meaning, with a version check before
 * each change. Settings and units are adjusted by free functions. CLegacyTiles loads its name
 * tables once, when constructed; PlaceTile then translates single tiles by name, and Convert
 * finishes a hex once its terrain and tiles are in place. Rocks and jungle pick a tile with the
 * random generator, so the order in which hexes are converted affects the result.
 */
#include "scenario/format/legacy.h"

#include "core/data_paths.h"
#include "core/table_reader.h"
#include "platform/containers.h"
#include "platform/random.h"
#include "platform/text_format.h"

namespace {

// The versions that brought each change.
constexpr int32_t UnitsHaveFacing = 37;
constexpr int32_t UnitFacingIsDirection = 40;
constexpr int32_t OutcomesCount = 43;
constexpr int32_t SidesHaveFacing = 45;
constexpr int32_t ZeroExperienceCounts = 49;
constexpr int32_t LargeRocksGone = 50;
constexpr int32_t JungleHasTiles = 57;

constexpr int32_t OldExperienceLimit = 599;

constexpr int ConvertedLayerCount = 9;
constexpr int32_t JungleLayer = 7;
// With JungleTileCount, the dense tiles are 239 to 241 and the sparse ones 242 to 244, so the two
// ranges adjoin.
constexpr int32_t FirstDenseJungleTile = 239;
constexpr int32_t FirstSparseJungleTile = 242;
constexpr int JungleTileCount = 3;

void SetTile(SScnHex& hex, int32_t layer, int32_t index) {
    if (int32_t* tile = ElementAt(hex.Tiles, layer))
        *tile = index;
}

bool HasTile(const SScnHex& hex, STileRef tile) {
    return IsIndexOf(hex.Tiles, tile.Layer) && hex.Tiles[tile.Layer] == tile.Index;
}

// Picks one of three tiles at random. For sparse jungle, a draw of 7 gives 7 % 3 = 1 and so tile
// 243. Other overlays draw nothing.
void ConvertJungle(SScnHex& hex, CRandom& random) {
    if (hex.OverlayTerrain == Terrain::SparseJungle)
        SetTile(hex, JungleLayer, FirstSparseJungleTile + random.Next() % JungleTileCount);
    else if (hex.OverlayTerrain == Terrain::DenseJungle)
        SetTile(hex, JungleLayer, FirstDenseJungleTile + random.Next() % JungleTileCount);
}

QStringList ReadTileNames(CTableReader& reader) {
    QStringList names;
    reader.ReadSection([&] {
        // The heading row must be left out, because a name's position in the list serves as its
        // tile index.
        if (reader.GetField(0) != "Name")
            names += reader.GetField(0);
    });
    return names;
}

} // namespace

void ConvertLegacySettings(CScenario& scenario, int32_t version) {
    if (version < OutcomesCount)
        scenario.Outcomes.clear();
    // Stands after the outcomes because the limits differ: a version 44 file keeps its outcomes
    // but still has its sides converted.
    if (version >= SidesHaveFacing)
        return;
    for (int i = 0; i < SideCount; ++i) {
        SScnSide& side = scenario.Sides[i];
        if (side.UnitOrientation == NoDirection)
            side.UnitOrientation = DefaultOrientations[i];
        // Only a side that holds exactly the old limit moves to today's default; other limits are
        // kept.
        if (side.MaxExperience == OldExperienceLimit)
            side.MaxExperience = SScnSide().MaxExperience;
    }
}

void ConvertLegacyUnit(SScnUnit& unit, int32_t version) {
    // Versions 37 to 39 do store a value here, but it is discarded. Version 36 gives East, version
    // 38 gives NoDirection, and version 40 keeps what was read.
    if (version < UnitFacingIsDirection)
        unit.IconOrientation = version < UnitsHaveFacing ? East : NoDirection;
    if (version < ZeroExperienceCounts && unit.Experience == 0)
        unit.Experience = -1;
}

CLegacyTiles::CLegacyTiles(int32_t version) : m_Version(version) {
    if (version >= LargeRocksGone)
        return;
    LoadLegacyTileNames();
    // FindRocks looks in the table of current names, so the names must be loaded first.
    m_Rocks = {FindRocks("", /*smallCount=*/6), FindRocks("ashwaste_", /*smallCount=*/4)};
}

void CLegacyTiles::LoadLegacyTileNames() {
    CTableReader reader(ResolveDataPath(EDataFolder::Graphics, "tileset47.kxdat"));
    // Without the older tile set both name tables stay empty, and PlaceTile changes nothing.
    if (!reader.IsOpen())
        return;
    for (QStringList& names : m_LegacyTileNames)
        names = ReadTileNames(reader);
    LoadCurrentTileNames();
}

void CLegacyTiles::LoadCurrentTileNames() {
    CTableReader reader(ResolveDataPath(EDataFolder::Graphics, CTileSet::FileName));
    reader.ReadSection([] {}); // the header
    for (int32_t layer = 0; layer < ConvertedLayerCount; ++layer) {
        int32_t index = 0;
        // The index starts at 0 in each layer. A name that occurs twice keeps its last place,
        // since insert replaces.
        for (const QString& name : ReadTileNames(reader))
            m_TileIndexByName.insert(name, {layer, index++});
    }
}

// A name that the tile set lacks counts as the first tile of the first layer.
CLegacyTiles::SRocks CLegacyTiles::FindRocks(const QString& infix, int smallCount) const {
    // Size "huge_", infix "ashwaste_" and number 2 give "tile_rocks_huge_ashwaste_02.png".
    const auto find = [&](const char* size, int number) {
        return m_TileIndexByName.value(Format("Tiles/Rocks_Rough/tile_rocks_%s%s%02d.png", size, infix, number));
    };
    // Only the first small tile is looked up. The others are reached by adding to its index, so
    // they must follow it directly in the tile set.
    return {{find("huge_", 2), find("huge_", 3)}, find("", 1), smallCount};
}

void CLegacyTiles::PlaceTile(SScnHex& hex, int legacyLayer, int32_t legacyIndex) const {
    // The old layer and index lead to a name, and the name to today's layer and index, which may
    // both differ. legacyLayer is not checked and must be below LegacyLayerCount.
    const QString* name = ElementAt(m_LegacyTileNames[legacyLayer], legacyIndex);
    if (const auto tile = name ? m_TileIndexByName.find(*name) : m_TileIndexByName.end();
        tile != m_TileIndexByName.end())
        SetTile(hex, tile->Layer, tile->Index);
}

void CLegacyTiles::Convert(SScnHex& hex, CRandom& random) const {
    // Comes before the return below because it applies to hexes of all base terrains.
    if (m_Version < CurrentTileLayers.Version)
        hex.HandPlacedMask = ~0U;
    if (hex.BaseTerrain != Terrain::Wasteland && hex.BaseTerrain != Terrain::Ash)
        return;
    if (m_Version < LargeRocksGone && hex.OverlayTerrain == Terrain::Rough)
        ConvertRocks(hex, random);
    if (m_Version < JungleHasTiles)
        ConvertJungle(hex, random);
}

void CLegacyTiles::ConvertRocks(SScnHex& hex, CRandom& random) const {
    const auto liesOnHex = [&](const SRocks& rocks) {
        return HasTile(hex, rocks.Large[0]) || HasTile(hex, rocks.Large[1]);
    };
    // Large rocks of either terrain count, so an ash hex that bears the wasteland ones is
    // converted too.
    if (std::ranges::none_of(m_Rocks, liesOnHex))
        return;
    // The base terrain is the index, so Wasteland must be 0 and Ash 1. Convert has already turned
    // other terrains away.
    const SRocks& rocks = m_Rocks[hex.BaseTerrain];
    SetTile(hex, rocks.Large[0].Layer, NoTile);
    // Set after the large tile is cleared, so that it stands even if both lie in one layer. With
    // six small tiles, a draw of 20 gives 20 % 6 = 2, the third of them.
    SetTile(hex, rocks.FirstSmall.Layer, rocks.FirstSmall.Index + random.Next() % rocks.SmallCount);
}
