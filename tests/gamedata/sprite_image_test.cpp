/*
 * Writes small PNG sheets with known pixels, loads them through one sprite and compares exact
 * colours in the premultiplied sheet, its reduced copies and single frames painted on a narrow
 * canvas. Several tests replace or delete the file between two steps, so the colour drawn tells
 * when the file was read. Decoding ahead runs on the global thread pool, which has to be idle
 * before a test changes a file that the pool may still be reading.
 */
#include "gamedata/sprite_image.h"
#include "tests/support/game_test.h"

#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

namespace {

constexpr QRgb White = 0xFFFFFFFF;

class SpriteImage : public CGameTest {
protected:
    // The pixels repeat until the sheet is full.
    QString WriteSheet(int width, int height, const std::vector<QRgb>& pixels) {
        // Straight alpha, so that premultiplying is left to the sprite.
        QImage sheet(width, height, QImage::Format_ARGB32);
        for (int i = 0; i < width * height; ++i)
            sheet.setPixel(i % width, i / width, pixels[i % pixels.size()]);
        // The name is the same on each call, so a later sheet replaces an earlier one under the
        // sprite.
        sheet.save(PathOf("sheet.png"));
        return PathOf("sheet.png");
    }

    static std::vector<QRgb> Row(const QImage& image, int y) {
        // Reads the stored words directly, because QImage::pixel would undo the premultiplication.
        // The image must have 32 bits per pixel.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        return {line, line + image.width()};
    }

    std::vector<QRgb> DrawnRow(int frame, int divisor = 1) const {
        QImage canvas(4, 1, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and the tests expect 0 wherever nothing was drawn.
        canvas.fill(0);
        QPainter painter(&canvas);
        m_Sprite.Draw(painter, frame, {1, 0}, divisor);
        return Row(canvas, 0);
    }

    CSpriteImage m_Sprite;
};

} // namespace

using testing::Each;
using testing::ElementsAre;

TEST_F(SpriteImage, PremultipliesWithRounding) {
    ASSERT_TRUE(m_Sprite.Load(WriteSheet(4, 1, {0x00FFFFFF, 0xFF123456, 0x80FF0100, 0x7F0101FF})));
    // With alpha 0x80 a 1 becomes 128 / 255 = 0.502 and rounds up to 1; with alpha 0x7F it becomes
    // 0.498 and rounds to 0.
    EXPECT_THAT(Row(m_Sprite.Sheet(), 0), ElementsAre(0U, 0xFF123456, 0x80800100, 0x7F00007FU));
}

TEST_F(SpriteImage, ReducedCopiesAverageBlocksAndFadeAtACutEdge) {
    ASSERT_TRUE(m_Sprite.Load(WriteSheet(4, 3, {0xFF090000, 0xFF000900, 0xFF000009, White})));
    const QImage& copy = m_Sprite.ReducedSheet(3);
    // The size is 4 / 3 + 1 by 3 / 3 + 1, so the second row lies wholly below the sheet and stays
    // clear.
    ASSERT_EQ(copy.size(), QSize(2, 2));
    // The first block has three pixels of each colour, 3 * 9 / 9 = 3. The second covers only one
    // white column, and the six places off the sheet count as clear: 3 * 255 / 9 = 0x55.
    EXPECT_THAT(Row(copy, 0), ElementsAre(0xFF030303, 0x55555555U));
    EXPECT_THAT(Row(copy, 1), Each(0U));
    const qint64 key = copy.cacheKey();
    // Averages are cut, not rounded: 2 * 9 / 4 gives 4, and the blue of the second block is (2 * 9
    // + 2 * 255) / 4 = 0x84.
    EXPECT_THAT(Row(m_Sprite.ReducedSheet(2), 0), ElementsAre(0xFF040400, 0xFF7F7F84, 0U));
    EXPECT_THAT(Row(m_Sprite.ReducedSheet(2), 1), ElementsAre(0x7F020200U, 0x7F3F3F42U, 0U));
    // Making the copy for 2 must not discard the one for 3; an equal key means the same image
    // data.
    EXPECT_EQ(m_Sprite.ReducedSheet(3).cacheKey(), key);
}

TEST_F(SpriteImage, FramesLieInRows) {
    const QString path = WriteSheet(6, 4, {White});
    m_Sprite.Load(path, 2, 2);
    EXPECT_EQ(m_Sprite.FrameCount(), 6);
    // Three frames fit across, so frame 4 is in row 4 / 3 = 1 and column 4 % 3 = 1.
    EXPECT_EQ(m_Sprite.FrameRect(4), QRect(2, 2, 2, 2));
    m_Sprite.Load(path, 8, 1);
    // A frame wider than the sheet still counts as one column, so the frames run straight down.
    EXPECT_EQ(m_Sprite.FrameRect(3), QRect(0, 3, 8, 1));
    m_Sprite.Load(path);
    EXPECT_EQ(m_Sprite.FrameRect(0), QRect(0, 0, 6, 4));
}

TEST_F(SpriteImage, DrawsOneFrameAtEachZoom) {
    m_Sprite.Load(WriteSheet(4, 2, {White, White, 0xFF200000, 0xFF000040}), 2, 2);
    EXPECT_THAT(DrawnRow(1), ElementsAre(0U, 0xFF200000, 0xFF000040, 0U));
    for (const int outside : {-1, 2})
        EXPECT_THAT(DrawnRow(outside), Each(0U));
    EXPECT_EQ(DrawnRow(1, /*divisor=*/0), DrawnRow(1));
    // The frame shrinks to one pixel, with red 2 * 0x20 / 4 = 0x10, but its position on the canvas
    // is not divided.
    EXPECT_THAT(DrawnRow(1, /*divisor=*/2), ElementsAre(0U, 0xFF100020, 0U, 0U));
    EXPECT_THAT(DrawnRow(0, /*divisor=*/3), Each(0U));
}

TEST_F(SpriteImage, ALazySpriteIsDecodedOnceWhenFirstDrawn) {
    m_Sprite.LoadOnFirstUse(WriteSheet(1, 1, {0xFF000000}));
    EXPECT_EQ(m_Sprite.SheetSize(), QSize(1, 1));
    // Replaced after the size was asked for: white below proves that asking did not decode the
    // picture.
    const QString path = WriteSheet(1, 1, {White});
    EXPECT_EQ(DrawnRow(0)[1], White);
    QFile::remove(path);
    EXPECT_EQ(DrawnRow(0)[1], White);
}

TEST_F(SpriteImage, APictureDecodedAheadIsTakenOnceAndNeverWaitedForUnstarted) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    const QString path = WriteSheet(1, 1, {White});
    CSpriteImage::DecodeAhead({path, PathOf("absent.png"), QString()});
    pool.waitForDone();
    // The first load must still give the white picture decoded earlier. That picture is then used
    // up, so the second load reads this black one.
    WriteSheet(1, 1, {0xFF000000});
    m_Sprite.Load(path);
    EXPECT_EQ(DrawnRow(0)[1], White);
    EXPECT_TRUE(m_Sprite.Load(path));
    EXPECT_EQ(DrawnRow(0)[1], 0xFF000000);

    // With every thread of the pool taken, the sprite decodes the picture itself.
    QSemaphore release;
    for (int i = 0; i < pool.maxThreadCount(); ++i)
        pool.start([&] { release.acquire(); });
    WriteSheet(1, 1, {White});
    CSpriteImage::DecodeAhead({path});
    // The queued decoding cannot start before the release below, so a load that waited for it
    // would hang here.
    EXPECT_TRUE(m_Sprite.Load(path));
    release.release(pool.maxThreadCount());
    // The blocked tasks refer to the local semaphore and must end before it goes out of scope.
    pool.waitForDone();
    EXPECT_EQ(DrawnRow(0)[1], White);

    CSpriteImage::DecodeAhead({path});
    CSpriteImage::ForgetDecodedAhead();
    pool.waitForDone();
    WriteSheet(1, 1, {0xFF000000});
    EXPECT_TRUE(m_Sprite.Load(path));
    EXPECT_EQ(DrawnRow(0)[1], 0xFF000000);
}

TEST_F(SpriteImage, AFailedLoadLeavesNothingToDraw) {
    m_Sprite.Load(WriteSheet(2, 2, {White}));
    // Creates a reduced copy, which would show up below if a failed load left it behind.
    DrawnRow(0, /*divisor=*/2);
    for (const QString& path : {PathOf("absent.png"), WriteFile("bad.png", "\x89PNG and no more"), QString()}) {
        EXPECT_FALSE(m_Sprite.Load(path, 2, 2));
        EXPECT_EQ(m_Sprite.FrameCount(), 0);
        EXPECT_THAT(DrawnRow(0, /*divisor=*/2), Each(0U));
    }
}

TEST_F(SpriteImage, ADamagedPictureGivesASpriteThatIsSafeToUse) {
    const QByteArray png = ReadBytes(WriteSheet(40, 30, {White, 0x80102030}));
    QByteArray bmpClaimingTooMuch =
        "BM" + QByteArray(12, '\0') + QByteArray::fromHex("28000000ffffff7fffffff7f01002000");
    bmpClaimingTooMuch += QByteArray(40, '\0');
    std::vector<QByteArray> pictures = {bmpClaimingTooMuch, png.left(8) + QByteArray(100, '\xFF')};
    for (int part = 1; part < 10; ++part)
        pictures.push_back(png.left(png.size() * part / 10));
    for (const QByteArray& picture : pictures) {
        const QString path = WriteFile("damaged.png", picture);
        for (const bool now : {true, false}) {
            // Whether a cut picture still decodes is left open; the result only has to agree with
            // the sheet.
            if (now)
                EXPECT_EQ(m_Sprite.Load(path, 7, 9), !m_Sprite.Sheet().isNull());
            else
                m_Sprite.LoadOnFirstUse(path, {7, 9});
            // The largest int would expose an overflow in the position arithmetic.
            const QRect frame = m_Sprite.FrameRect(std::numeric_limits<int>::max());
            EXPECT_TRUE(frame.isEmpty() || QRect(QPoint(), m_Sprite.SheetSize()).intersects(frame));
            EXPECT_GE(m_Sprite.FrameCount(), 0);
            for (const int divisor : {1, 2, 3})
                DrawnRow(1, divisor);
            if (m_Sprite.Sheet().isNull()) {
                EXPECT_THAT(DrawnRow(0), Each(0U));
            }
        }
    }
}
