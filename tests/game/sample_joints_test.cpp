/*
 * Checks that edge, line and composite tiles are painted on the sides that their variant or name
 * stands for, so that neighbours join. PaintedSides turns a picture into a set of sides by
 * sampling one point near each side. The tests compare that set with the one that chose the
 * variant, or with the one that the file name spells out.
 */
#include "core/data_paths.h"
#include "gamedata/tile_set.h"
#include "mapview/tilegen/variants.h"
#include "tests/support/game_test.h"

#include <QImage>

#include <bit>

namespace {

class SampleJoints : public CGameTest {
protected:
    void SetUp() override {
        CGameTest::SetUp();
        g_GameFolder = SAMPLE_GAME;
        ASSERT_TRUE(Succeeded(g_TileSet.Load()));
    }

    // The sides whose middle a tile covers.
    static int32_t PaintedSides(const QString& name, int variant = 0) {
        const STileRef first = g_TileSet.FindTile(name).value();
        const STileSetLayer& layer = g_TileSet.Layers[first.Layer];
        const QImage picture(layer.FilePaths.at(first.Index + variant));
        int32_t sides = NoDirection;
        for (const EHexDirection side : g_HexDirections) {
            const SHexCoord next = StepHex({}, side);
            const QPoint step(next.X * 256 + (next.Y & 1) * 128, next.Y * 192);
            // The sample lies just inside the side: for East, 0.48 * 256 is 123, so hex point
            // (251, 128). Taking off the tile's offset turns it into a point of the picture.
            if (qAlpha(picture.pixel(QPoint(128, 128) + step * 0.48 - layer.Offsets[first.Index + variant])) > 200)
                sides |= side;
        }
        return sides;
    }
};

} // namespace

TEST_F(SampleJoints, EdgesLieOnTheBorderingSides) {
    // The plus signs below turn lone enumerators into integers, so that the list has one element
    // type.
    for (const char* block : {"tile_ashwaste_merge_01", "tile_jungle_merge_01", "tile_coast_desert_01",
                              "tile_coast_ashwaste_01", "tile_coast_grass_01", "tile_hive_dock_01"})
        for (const int32_t sides : {+East, +NorthWest, SouthEast | SouthWest, West | NorthEast | SouthEast})
            EXPECT_EQ(PaintedSides(block, EdgeVariant(sides)), sides) << block;
}

TEST_F(SampleJoints, LinesLeaveThroughTheirSides) {
    const std::pair<const char*, std::span<const SLineVariant>> blocks[] = {
        {"tile_river_major_01", RiverVariants}, {"tile_river_minor_thermal_01", RiverVariants},
        {"tile_road_01", RoadVariants},         {"tile_hive_road_minor_01", RoadVariants},
        {"tile_trench_01", RoadVariants},       {"tile_hivewall_L1_01a", WallVariants},
    };
    for (const auto& [block, variants] : blocks) {
        for (const auto& [sides, variant] : variants) {
            const bool ends = std::has_single_bit(static_cast<uint32_t>(sides));
            // A variant for a single side is painted right across the hex: East alone is expected
            // to show East and West.
            const int32_t through = ends ? sides | Opposite(static_cast<EHexDirection>(sides)) : sides;
            EXPECT_EQ(PaintedSides(block, variant), through) << block << " + " << variant;
        }
    }
}

TEST_F(SampleJoints, CompositesShowTheSidesInTheirNames) {
    // Numbers in the names are sums of side bits: 68 is 64 + 4, West and East, and 2 is NorthEast.
    // The coast's 60 adds no side.
    const std::pair<const char*, int32_t> composites[] = {
        {"/minorlava_36.png", SouthWest | East},
        {"/major_68_minor_2.png", West | East | NorthEast},
        {"/major_4_coast_60.png", East},
        {"/hive_majorroad_68_minorroad_136.png", West | East | NorthWest | SouthEast},
    };
    for (const auto& [name, sides] : composites)
        EXPECT_EQ(PaintedSides(name), sides) << name;
}
