/*
 * Checks the sample game's pictures pixel by pixel and its tile set as a whole. The hex layout is
 * built into the helpers: a hex picture is 256 pixels wide and high, and rows are 192 apart and
 * shifted by 128, so neighbouring rows overlap by 64. One helper counts coverage faults, the other
 * compares colours in that overlap.
 */
#include "core/data_paths.h"
#include "core/string_table.h"
#include "gamedata/tile_set.h"
#include "tests/support/game_test.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <array>

namespace {

using SamplePictures = CGameTest;

const QDir Graphics(SAMPLE_GAME "/Graphics");

// From a hex to two of its neighbours.
constexpr QPoint SouthEast{128, 192};
constexpr QPoint SouthWest{-128, 192};

QRgb PixelAt(const QImage& image, QPoint point) {
    return image.valid(point) ? image.pixel(point) : 0;
}

// How many pixels of a map filled with the picture are not covered exactly once.
int CountGapsAndOverlaps(const QImage& hex) {
    int faults = 0;
    for (int y = 0; y < 192; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QPoint point(x, y);
            // One block of 256 by 192 pixels repeats over the whole map. Its pixels can come from
            // the hex itself or from the two above it, whose own coordinates are the point plus a
            // step; points outside the picture count as transparent.
            const std::array covers{point, point + SouthEast, point + SouthWest};
            faults += std::ranges::count_if(covers, [&](QPoint at) { return qAlpha(PixelAt(hex, at)) > 0; }) != 1;
        }
    }
    return faults;
}

// The mean difference in green where two neighbours overlap.
double SeamBetween(const QImage& upper, const QImage& lower, QPoint step) {
    double difference = 0;
    int count = 0;
    for (int y = 192; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QRgb above = PixelAt(upper, {x, y});
            // With the step (128, 192), row 200 of the upper picture meets row 8 of the lower one.
            const QRgb below = PixelAt(lower, QPoint(x, y) - step);
            if (qAlpha(above) == 255 && qAlpha(below) == 255) {
                difference += std::abs(qGreen(above) - qGreen(below));
                ++count;
            }
        }
    }
    // Without an overlap this is 0 / 0, a NaN, which also fails EXPECT_LT.
    return difference / count;
}

} // namespace

TEST_F(SamplePictures, FogCoversEveryPixelOnce) {
    EXPECT_EQ(CountGapsAndOverlaps(QImage(Graphics.filePath("Overlays/fow.png"))), 0);
}

TEST_F(SamplePictures, VariantsOfAGroundDifferButMeetWithoutASeam) {
    for (const char* family : {"desert_", "ashwaste_", "jungle_ground_", "hivewall_ground", "hive_ground", "sea_",
                               "sea_thermal_", "sea_toxic_"}) {
        SCOPED_TRACE(family);
        const QString stem = Graphics.filePath("Tiles/Ground/tile_") + family;
        const QImage first(stem + "01.png");
        const QImage second(stem + "02.png");
        EXPECT_TRUE(first != second);
        EXPECT_LT(SeamBetween(first, second, SouthEast), 0.5);
        EXPECT_LT(SeamBetween(first, second, SouthWest), 0.5);
    }
}

TEST_F(SamplePictures, TileSetHasNamedLayersAndAllItsPictures) {
    g_GameFolder = SAMPLE_GAME;
    // The strings are loaded first, because the layer names below are expected as texts and not as
    // keys.
    ASSERT_TRUE(g_StringTable.Load(ResolveDataPath(EDataFolder::Data, "strings_editor.kxdat")));
    ASSERT_TRUE(Succeeded(g_TileSet.Load()));

    EXPECT_EQ(g_TileSet.Layers.size(), 9U);
    for (const STileSetLayer& layer : g_TileSet.Layers) {
        EXPECT_FALSE(layer.Name.isEmpty() || layer.Name.startsWith("IDS_")) << layer.Name.toStdString();
        EXPECT_THAT(layer.FilePaths, testing::Not(testing::Contains(QString())));
    }
    for (const CSpriteImage& overlay : g_TileSet.Overlays)
        EXPECT_EQ(overlay.SheetSize(), g_TileSet.HexSize());
}
