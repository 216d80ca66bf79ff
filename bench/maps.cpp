/*
 * Makes the maps that the benchmarks share and keeps their files in one temporary folder.
 * MakeFullMap seeds a generator for each hex from its coordinates and lets FillHex draw the
 * content from it. SavedFullMap writes such a map once for each size and then hands out the same
 * path. The tile set and a unit type table that is not empty must be loaded before a map is made.
 */
#include "bench/maps.h"

#include "gamedata/tile_set.h"
#include "gamedata/unit_type_table.h"
#include "platform/containers.h"
#include "platform/random.h"
#include "platform/text_format.h"

#include <QTemporaryDir>

namespace {

constexpr int StringCount = 50;

// Takes the generator by reference, so it goes on with the hex's own sequence. The count of types
// is a divisor and must not be zero.
SScnUnit MakeUnit(CRandom& random) {
    const SUnitType& type = *g_UnitTypes.GetAt(random.Next() % g_UnitTypes.GetCount());
    return {.Name = "Third Company", .Type = type.ID, .Side = type.Faction % SideCount, .Flag = type.Faction};
}

void FillHex(SScnHex& hex, CRandom random) {
    hex.BaseTerrain = random.Next() % Terrain::FirstOverlay;
    hex.OverlayTerrain = Terrain::FirstOverlay + random.Next() % (Terrain::Count - Terrain::FirstOverlay);
    hex.SettleTerrain();
    hex.Features[random.Next() % Feature::Count] = East | West;
    // A layer without images would make the divisor zero; with the minimum of 1 it gets tile 0
    // instead.
    for (int layer = 0; layer < CountOf(g_TileSet.Layers); ++layer)
        hex.Tiles[layer] = random.Next() % std::max(CountOf(g_TileSet.Layers[layer].Images), 1);
    hex.Elevation = random.Next() % 4;
    hex.StringIndex = random.Next() % StringCount;
    hex.Flag = random.Next() % 3;
    // The remainder is taken before the shift, so exactly one of the lowest ten bits is set: a
    // draw of 23 gives 1 << 3, which is 8.
    hex.SpecialMask = 1U << random.Next() % 10;
    hex.ZoneMask = random.Next();
    if (random.Next() % 20 == 0)
        hex.Units[0] = MakeUnit(random);
}

} // namespace

QString ScratchPath(const QString& name) {
    // Made on the first call and shared by all later ones, so a name refers to the same file
    // throughout the run.
    static const QTemporaryDir folder;
    return folder.filePath(name);
}

CScenario MakeFullMap(int32_t side) {
    CScenario scenario;
    scenario.New(side, side);
    for (int i = 0; i < StringCount; ++i)
        scenario.AddString(Format("Ford %d", i));
    for (int64_t index = 0; index < scenario.HexCount(); ++index) {
        const SHexCoord hex = scenario.CoordOf(index);
        // Packs both coordinates into one number, so X 3 and Y 2 give 131075. The map's side plays
        // no part in it, and the fixed hash seed keeps the content the same from run to run.
        FillHex(scenario.Hexes[index], CRandom(static_cast<uint32_t>(qHash(hex.Y * 0x10000 + hex.X, 1))));
    }
    return scenario;
}

QString SavedFullMap(int32_t side) {
    const QString path = ScratchPath(Format("full%d.kxscn", side));
    if (!QFile::exists(path) && !MakeFullMap(side).Save(path))
        qFatal("Could not save a map to work on");
    return path;
}

std::string NameWithSize(const std::string& name, int32_t side) {
    return name + Format("/%dx%d", side, side).toStdString();
}
