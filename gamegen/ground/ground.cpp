/*
 * Registers eight families of ground tiles, each with its own number of variants and its painter
 * wrapped in the hex cut.
 */
#include "ground/ground.h"

namespace {

constexpr double Bleed = 2;

struct SGroundFamily {
    const char* Pattern;
    int Count;
    void (*Paint)(CCanvas&);
};

constexpr SGroundFamily Families[] = {
    {"tile_desert_%1", 15, PaintWasteland},        {"tile_ashwaste_%1", 8, PaintAsh},
    {"tile_jungle_ground_%1", 4, PaintGrass},      {"tile_hivewall_ground%1", 6, PaintHivePaving},
    {"tile_hive_ground%1", 7, PaintHiveDeck},      {"tile_sea_%1", 4, PaintDeepWater},
    {"tile_sea_thermal_%1", 4, PaintThermalWater}, {"tile_sea_toxic_%1", 4, PaintToxicPool},
};

} // namespace

Painting GroundHex(const Painting& ground) {
    // The painting is captured by value because the wrapper outlives the argument. The cut must
    // come last, since it clears whatever is already painted outside the hex.
    return [ground](CCanvas& canvas) {
        ground(canvas);
        canvas.CutToHex(Bleed);
    };
}

void AddGroundTiles(CTileCatalogue& tiles) {
    for (const SGroundFamily& family : Families)
        tiles.AddVariants(ELayer::Ground, QString("Ground/") + family.Pattern, family.Count, GroundHex(family.Paint));
}
