/*
 * Checks the drawn shapes of the sample game's peaks, halls, cliffs, slopes and walls by sampling
 * their pixels. SetUp loads the tile set, Tile pairs a picture with its place in the hex, and the
 * STile methods then measure points given from the hex's middle. One test looks for paint outside
 * the hexes that a tile may cover, the other for walls at the right edges and light on the high
 * side.
 */
#include "core/data_paths.h"
#include "gamedata/tile_set.h"
#include "mapview/tilegen/variants.h"
#include "tests/support/game_test.h"

#include <QImage>

namespace {

constexpr int32_t AllAround = NorthEast | East | SouthEast | SouthWest | West | NorthWest;

QPoint StepTo(EHexDirection side) {
    // Rows lie 192 pixels apart, and odd rows half a hex (128) further right. The mask also works
    // for row -1, as -1 & 1 is 1.
    const SHexCoord hex = StepHex({0, 0}, side);
    return {hex.X * 256 + (hex.Y & 1) * 128, hex.Y * 192};
}

// Points count from the middle of the tile's own hex.
bool IsCovered(QPoint point, int32_t sides) {
    const auto isInHex = [](QPoint at) {
        // The hex reaches 128 pixels from its middle; 130 allows a tolerance of two.
        return std::abs(at.x()) <= 130 && std::abs(at.y()) + std::abs(at.x()) / 2 <= 130;
    };
    return isInHex(point) || std::ranges::any_of(g_HexDirections, [&](EHexDirection side) {
               return (sides & side) && isInHex(point - StepTo(side));
           });
}

struct STile {
    QImage Picture;
    QPoint Corner;

    QRgb At(QPoint point) const { return Picture.valid(point - Corner) ? Picture.pixel(point - Corner) : 0; }

    int CountBeyond(int32_t sides) const {
        int count = 0;
        for (int y = 0; y < Picture.height(); ++y)
            for (int x = 0; x < Picture.width(); ++x)
                count += qAlpha(Picture.pixel(x, y)) > 128 && !IsCovered(Corner + QPoint(x, y), sides);
        return count;
    }

    // Positive where the tile lightens the ground on the way to these sides, negative where it darkens it.
    int LightTowards(int32_t sides) const {
        // Thirteen points from 0.25 to 0.49 of the way to each side are added up. Transparent or
        // mid-grey pixels give nothing; alpha 200 with grey 148 gives 200 * 20 = 4000.
        int light = 0;
        for (const EHexDirection side : g_HexDirections)
            for (double share = 0.25; (sides & side) && share < 0.5; share += 0.02)
                light += qAlpha(At(StepTo(side) * share)) * (qGray(At(StepTo(side) * share)) - 128);
        return light;
    }
};

class LandscapeTiles : public CGameTest {
protected:
    void SetUp() override {
        CGameTest::SetUp();
        // Load takes no path, so the folder has to be set first.
        g_GameFolder = SAMPLE_GAME;
        ASSERT_TRUE(Succeeded(g_TileSet.Load()));
    }

    static STile Tile(const char* name, int layer, int variant = 0) {
        const STileRef first = g_TileSet.FindTile(name).value();
        EXPECT_EQ(first.Layer, layer);
        const STileSetLayer& tiles = g_TileSet.Layers[first.Layer];
        return {QImage(tiles.FilePaths.at(first.Index + variant)),
                tiles.Offsets.at(first.Index + variant) - QPoint(128, 128)};
    }
};

} // namespace

TEST_F(LandscapeTiles, PeaksStayWithinTheirHexes) {
    const std::tuple<const char*, int, int32_t> peaks[] = {{"peak_1hex", 8, NoDirection},
                                                           {"peak_2hex", 8, East},
                                                           {"peak_3hex", 8, East | NorthEast},
                                                           {"peak_7hex", 8, AllAround},
                                                           {"volcano_1hex", 8, NoDirection},
                                                           {"volcano_3hex", 8, East | NorthEast},
                                                           {"volcano_7hex", 8, AllAround},
                                                           {"tile_hall_01", 7, AllAround},
                                                           {"tile_ventilation_shaft_01", 7, NoDirection}};
    for (const auto& [name, layer, sides] : peaks)
        EXPECT_EQ(Tile(name, layer).CountBeyond(sides), 0) << name;
}

TEST_F(LandscapeTiles, CliffsAndSlopesLeaveByTheirSidesAndAreLightOnTheHighSide) {
    for (int i = 0; i < std::ssize(SlopeShapes); ++i) {
        SCOPED_TRACE(i);
        const SSlopeShape& shape = SlopeShapes[i];
        // The mountain block has its own order, found through CliffVariant; the two other blocks
        // follow the index in SlopeShapes.
        const STile cliff = Tile("tile_mountain_01.png", 2, shape.CliffVariant);
        const STile wall = Tile("tile_hallway_line_01.png", 2, i);
        for (const EHexDirection side : g_HexDirections)
            EXPECT_EQ(qAlpha(wall.At(StepTo(side) * 0.49)) == 255, (shape.Need & side) != 0);
        // Without a high side there is no light to compare.
        if (shape.High == NoDirection)
            continue;
        // The complement below also sets bits that are no side, which LightTowards ignores since
        // it walks g_HexDirections.
        for (const STile& tile : {cliff, Tile("tile_mountain_gentle_01.png", 2, i)})
            EXPECT_GT(tile.LightTowards(shape.High), tile.LightTowards(~(shape.High | shape.Need)));
    }
}
