// A tile that was made for a hex's exact combination of features comes first. Its name lists them, each with its
// sides: "major_68_coast_07", "majorroad_68_minorroad_2". Without one, each feature gets a tile of its own.
#include "mapview/tilegen/passes.h"
#include "mapview/tilegen/variants.h"

namespace {

// Each name is the first tile of a block, and the variant for the hex's sides is added to its
// index. Where only one is given, a hive uses it too.
struct SFeatureBlock {
    int Type;
    TileName Standard;
    TileName Hive = Standard;
};

// Lava has only composite tiles. Where two share a layer, the later one stays.
constexpr SFeatureBlock RiverBlocks[] = {
    {Feature::MajorRiver, "tile_river_major_01.png"},
    {Feature::MajorToxicRiver, "tile_river_major_toxic_01.png"},
    {Feature::MinorRiver, "tile_river_minor_01.png"},
    {Feature::MinorToxicRiver, "tile_river_minor_toxic_01.png"},
    {Feature::MajorThermalRiver, "tile_river_major_thermal_01.png"},
    {Feature::MinorThermalRiver, "tile_river_minor_thermal_01.png"},
};

// A monorail has no block, so it shows only where a composite names it.
constexpr SFeatureBlock RoadBlocks[] = {
    {Feature::Highway, "tile_road_01.png", "tile_hive_road_01.png"},
    {Feature::Road, "tile_road_minor_01.png", "tile_hive_road_minor_01.png"},
};

// By the highway's sides.
constexpr std::pair<int32_t, TileName> Bridges[] = {
    {West | East, "tile_bridge_river_01.png"},
    {NorthWest | SouthEast, "tile_bridge_river_02.png"},
    {SouthWest | NorthEast, "tile_bridge_river_03.png"},
};

constexpr int UsualNameLength = 32;

// A type that the game lacks is absent.
int32_t SidesOf(const SScnHex& hex, int type) {
    return hex.Features.value(type, NoDirection);
}

void AppendPart(QString& name, const char* word, const QString& value) {
    if (name.isEmpty())
        name.reserve(UsualNameLength);
    else
        name += '_';
    name += QLatin1StringView(word);
    name += '_';
    name += value;
}

// Joins the types in ascending order of their codes, so a composite is found only if its file name
// keeps that order. Each code in the range must be an index into FeatureWords. Without features
// the name is empty.
QString NameOfFeatures(const SScnHex& hex, int firstType, int lastType) {
    QString name;
    for (int type = firstType; type <= lastType; ++type)
        if (const int32_t sides = SidesOf(hex, type); sides != NoDirection)
            AppendPart(name, FeatureWords[type], QString::number(sides));
    return name;
}

// Works on its own copy, so the caller's river name stays free of the coast. Only wasteland and
// ash count as shore.
QString WithCoast(QString name, const CGenerationRun& run, const SSite& site) {
    if (!Terrain::IsWater(site.Hex.BaseTerrain))
        return name;
    const int32_t shores = run.SidesWhere(site, [](const SScnHex& hex) {
        return hex.BaseTerrain == Terrain::Wasteland || hex.BaseTerrain == Terrain::Ash;
    });
    // Index 0 is treated like no shore. Others are padded to two digits, so 7 turns "major_68"
    // into "major_68_coast_07".
    if (const int coast = shores != NoDirection ? EdgeVariant(shores) : 0; coast != 0)
        AppendPart(name, "coast", QString::number(coast).rightJustified(2, '0'));
    return name;
}

void PlaceFeatures(CGenerationRun& run, SScnHex& hex, const QString& composite, std::span<const SFeatureBlock> blocks,
                   std::span<const SLineVariant> variants) {
    // Once a composite is found the blocks are not tried, even if its layer may not be written.
    if (const auto tile = run.FindComposite(composite)) {
        run.Place(hex, *tile);
        return;
    }
    // Sides must match a row exactly: West | East gives a river variant 2, the third tile of its
    // block, while sides without a row place nothing.
    for (const SFeatureBlock& block : blocks)
        if (const int32_t sides = SidesOf(hex, block.Type); sides != NoDirection)
            if (const auto variant = VariantFor(variants, sides))
                run.Place(hex, run.IsHive() ? block.Hive : block.Standard, *variant);
}

// Only a highway that runs straight through matches; a bend, a fork or an end gets no bridge.
void PlaceBridge(CGenerationRun& run, SScnHex& hex) {
    for (const auto& [sides, name] : Bridges)
        if (SidesOf(hex, Feature::Highway) == sides)
            run.Place(hex, name);
}

} // namespace

void PlaceRiversAndRoads(CGenerationRun& run, const SSite& site) {
    SScnHex& hex = site.Hex;
    const QString rivers = NameOfFeatures(hex, Feature::MajorRiver, Feature::MinorThermalRiver);
    if (const QString name = WithCoast(rivers, run, site); !name.isEmpty())
        PlaceFeatures(run, hex, name, RiverBlocks, RiverVariants);

    if (SidesOf(hex, Feature::Highway) == NoDirection && SidesOf(hex, Feature::Road) == NoDirection)
        return;
    // Tests the name without the coast, so water with a shore but no river still gets its road
    // tiles. Over a river, a bridge is the only thing tried.
    if (!rivers.isEmpty()) {
        PlaceBridge(run, hex);
        return;
    }
    const QString roads = NameOfFeatures(hex, Feature::Highway, Feature::Monorail);
    PlaceFeatures(run, hex, run.IsHive() ? "hive_" + roads : roads, RoadBlocks, RoadVariants);
}
