/*
 * Checks which hex a layout finds at a pixel and how large it measures a map.
 */
#include "mapview/canvas/hex_layout.h"

#include <gtest/gtest.h>

namespace {

constexpr SHexLayout Layout{96, 84, 96, 63};

TEST(HexLayout, PicksTheHexThatIsDrawnAtAPixel) {
    const QPoint centre(48, 42);
    for (int zoom = 1; zoom <= 4; ++zoom) {
        SHexRange{{0, 0}, {4, 4}}.ForEach([&](SHexCoord hex) {
            for (const QPoint corner : Layout.Corners()) {
                // Neighbours share their corners, so each corner is drawn 15% towards the centre
                // to lie clearly within its own hex.
                const QPoint nearCorner = Layout.BoxOrigin(hex) + centre + (corner - centre) * 0.85;
                EXPECT_EQ(Layout.HexAt(nearCorner / zoom, zoom), hex) << "zoom " << zoom;
            }
        });
    }
    // Inside the box of hex 0,0 but outside its hexagon, so the pixel belongs to the neighbour up
    // and to the left.
    EXPECT_EQ(Layout.HexAt({0, 0}, 1), (SHexCoord{-1, -1}));
    EXPECT_EQ(Layout.HexAt({10, 105}, 1), (SHexCoord{-1, 1}));
}

TEST(HexLayout, MeasuresMapsOfAnySize) {
    // Odd rows start half a box further right: 10 * 96 + 48 = 1008 wide, and 9 * 63 + 84 = 651
    // high.
    EXPECT_EQ(Layout.MapSize({10, 10}), QSize(1008, 651));
    EXPECT_GT(Layout.MapSize({0, INT32_MAX}).height(), 0);

    const SHexRange range = Layout.HexesNear(QRect(QPoint(0, 0), QPoint(95, 83)), {10, 10});
    EXPECT_EQ(range.First, (SHexCoord{0, 0}));
    EXPECT_EQ(range.End, (SHexCoord{2, 3}));
}

} // namespace
