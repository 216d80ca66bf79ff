/*
 * Draws sprites on a map canvas and compares its picture with a reference: what QPainter makes,
 * what another canvas makes, or one even grey. Test pictures are built pixel by pixel and become
 * sprites by way of a file. A canvas keeps its state from one Begin to the next, so some tests
 * paint several times on the same one to see whether an earlier picture shows in a later one.
 */
#include "gamedata/sprite_image.h"
#include "mapview/canvas/map_canvas.h"
#include "platform/random.h"
#include "tests/support/game_test.h"
#include "tests/support/pictures.h"

#include <QPainter>

#include <optional>

namespace {

class MapCanvas : public CGameTest {
protected:
    // Every call writes to the same file name, so a later sprite replaces the file of an earlier
    // one.
    CSpriteImage SpriteOf(const QImage& picture) {
        picture.save(PathOf("sprite.png"));
        CSpriteImage sprite;
        sprite.Load(PathOf("sprite.png"));
        return sprite;
    }

    // Covers exactly the pixels that are the hex's own, so that nothing hides a seam.
    CSpriteImage HexagonOf(const SHexLayout& layout, QColor colour) {
        QImage picture(layout.BoxSize(), QImage::Format_ARGB32);
        picture.fill(0);
        const QPolygonF hexagon(layout.Corners());
        SHexRange{{0, 0}, {layout.Width, layout.Height}}.ForEach([&](SHexCoord pixel) {
            // Sampled a thousandth to the right of the pixel's centre: a centre exactly on a
            // slanted edge then falls to one of the two hexes that share it, not to both or
            // neither.
            if (hexagon.containsPoint({pixel.X + 0.501, pixel.Y + 0.5}, Qt::OddEvenFill))
                picture.setPixelColor(pixel.X, pixel.Y, colour);
        });
        return SpriteOf(picture);
    }

    CMapCanvas m_Canvas;
};

TEST_F(MapCanvas, BlendsAndClipsLikeAPainter) {
    QImage picture(90, 40, QImage::Format_ARGB32);
    // The alpha is kept until a one in 14 chance changes it, so clear, opaque and translucent
    // pixels come in runs and not only singly.
    for (int i = 0, alpha = 0; i < 90 * 40; ++i) {
        if (g_Random.Next() % 14 == 0)
            alpha = std::array{0, 255, g_Random.Next() % 256}[g_Random.Next() % 3];
        picture.setPixel(i % 90, i / 90, qRgba(g_Random.Next(), g_Random.Next(), g_Random.Next(), alpha));
    }
    const CSpriteImage sprite = SpriteOf(picture);

    const QRect area(7, 5, 120, 60);
    m_Canvas.Begin({}, area, 1);
    QImage expected = m_Canvas.Picture().copy();
    QPainter painter(&expected);
    // With the offset and the area taken into account, the first sprite starts at -24,-16 and is
    // cut at the left and top, the second at 16,5 lies wholly inside, the third at 56,33 is cut at
    // the right and bottom, and the last is outside altogether.
    for (const QPoint at : {QPoint(-20, -9), QPoint(20, 12), QPoint(60, 40), QPoint(500, 0)}) {
        m_Canvas.DrawSprite(sprite, 0, at, {3, -2});
        sprite.Draw(painter, 0, at + QPoint(3, -2) - area.topLeft());
    }
    EXPECT_LE(SPictureDifference(m_Canvas.Picture(), expected).Worst, 2);
}

TEST_F(MapCanvas, PaintsAgainWhatChangedSinceTheLastPicture) {
    const SHexLayout layout{64, 64, 64, 48};
    const CSpriteImage red = HexagonOf(layout, Qt::red);
    // Translucent, so that red left over from the previous picture would shine through.
    const CSpriteImage blue = HexagonOf(layout, QColor(0, 0, 255, 100));
    const QRect area(0, 0, 100, 80);
    const auto paint = [&](CMapCanvas& canvas, const CSpriteImage& second) {
        canvas.Begin(layout, area, 2);
        canvas.DrawSprite(red, 0, {0, 0});
        canvas.DrawSprite(second, 0, {64, 0});
        canvas.DrawSprite(red, 0, {32, 48});
        // A copy, because the next painting on this canvas may change the picture it returned.
        return canvas.Picture().copy();
    };
    paint(m_Canvas, red);
    CMapCanvas fresh;
    EXPECT_EQ(paint(m_Canvas, blue), paint(fresh, blue));
    EXPECT_EQ(paint(m_Canvas, red), paint(fresh, red));
}

// Patches are made only when the picture is asked for, so they must outlive what they were drawn from.
TEST_F(MapCanvas, MakesEachPatchThoughItsSpriteIsGoneOrItsPictureNeverAskedFor) {
    const SHexLayout layout{64, 64, 64, 48};
    const QRect area(0, 0, 100, 80);
    std::optional<CSpriteImage> red = HexagonOf(layout, Qt::red);
    const CSpriteImage blue = HexagonOf(layout, Qt::blue);
    CMapCanvas fresh;
    fresh.Begin(layout, area, 2);
    fresh.DrawSprite(*red, 0, {0, 0});
    fresh.DrawSprite(blue, 0, {64, 0});
    const QImage expected = fresh.Picture().copy();

    m_Canvas.Begin(layout, area, 2);
    m_Canvas.DrawSprite(blue, 0, {64, 0}); // this picture is never asked for
    m_Canvas.Begin(layout, area, 2);
    m_Canvas.DrawSprite(*red, 0, {0, 0});
    m_Canvas.DrawSprite(blue, 0, {64, 0});
    // The red sprite must go after it is drawn and before the picture is asked for; in any other
    // order the test would prove nothing.
    red.reset();
    EXPECT_EQ(m_Canvas.Picture(), expected);
}

TEST_F(MapCanvas, LeavesNoSeamsBetweenOpaqueOrTranslucentHexes) {
    // In the second layout hexes begin between whole pixels already at zoom 2, as a row is 33 / 2
    // = 16.5 pixels high.
    for (const SHexLayout layout : {SHexLayout{64, 64, 64, 48}, SHexLayout{50, 44, 50, 33}}) {
        const CSpriteImage ground = HexagonOf(layout, Qt::white);
        const CSpriteImage mist = HexagonOf(layout, QColor(0, 0, 0, 128));
        // Hexes are drawn from 0,0 up to 7,7 but only this inner part is looked at, so the ragged
        // rim of the drawn map stays out of the comparison.
        const QRect inner(layout.BoxOrigin({1, 1}), layout.BoxOrigin({5, 5}));
        for (int zoom = 1; zoom <= 4; ++zoom) {
            m_Canvas.Begin(layout, {inner.topLeft() / zoom, inner.size() / zoom}, zoom);
            QImage even = m_Canvas.Picture().copy();
            // The mist goes over the ground without a new Begin: black at alpha 128 over white
            // leaves 255 - 128 = 127. A gap would stay at 255, and mist laid twice would be far
            // darker than 127.
            for (const auto& [sprite, grey] : {std::pair{&ground, 255}, std::pair{&mist, 127}}) {
                SHexRange{{0, 0}, {7, 7}}.ForEach(
                    [&, sprite = sprite](SHexCoord hex) { m_Canvas.DrawSprite(*sprite, 0, layout.BoxOrigin(hex)); });
                even.fill(qRgb(grey, grey, grey));
                const SPictureDifference difference(m_Canvas.Picture(), even);
                EXPECT_LE(difference.Worst, 16) << layout.Width << " at zoom " << zoom << ", grey " << grey;
                EXPECT_LT(difference.Mean, 0.2);
            }
        }
    }
}

} // namespace
