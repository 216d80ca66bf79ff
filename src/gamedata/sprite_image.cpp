/*
 * Decodes pictures lazily, cuts them into frames and draws them at full or reduced size. A sprite
 * holds only a path until something asks for its pixels; Sheet then decodes the file or takes the
 * result of a helper that DecodeAhead started, and keeps it. Reduced copies are built from that
 * sheet on demand and kept for each divisor. The table of pictures being decoded ahead is shared
 * by all sprites and guarded by a mutex, whereas a sprite's own cached members have no lock, so
 * two threads must not trigger the first decoding of the same sprite.
 */
#include "gamedata/sprite_image.h"

#include "platform/parallel.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <future>
#include <limits>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace {

// Calls `read` with a reader for the picture file, or gives an empty result.
template <class Read>
auto WithReader(const QString& path, Read read) -> decltype(read(std::declval<QImageReader&>())) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    // Naming the usual format spares Qt from asking all its plug-ins.
    QImageReader reader(&file, file.peek(4) == "\x89PNG" ? "png" : "");
    return read(reader);
}

// Without a branch, so that the compiler does many pixels at once.
QRgb Premultiplied(QRgb pixel) {
    const uint32_t alpha = pixel >> 24;
    const auto scaled = [alpha](uint32_t twoChannels) {
        // Two channels, 16 bits apart, are multiplied at once; the largest result, 255 * 255 + 128
        // plus the carry, still fits in 16 bits. Adding 128 and then the high byte divides by 255
        // with rounding: 255 at alpha 128 gives 32640, then 32768, then 32896, and so 128, where a
        // plain shift would give 127.
        const uint32_t product = (twoChannels & 0x00FF00FF) * alpha + 0x00800080;
        return ((product + ((product >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    };
    // Only green is passed to the second call. Alpha is put back unscaled.
    return alpha << 24 | scaled(pixel) | scaled((pixel >> 8) & 0xFF) << 8;
}

QImage DecodeSheet(const QString& path) {
    // This format has four bytes to a pixel and so no padding between rows, which lets the loop
    // below treat the whole picture as one run of pixels.
    QImage sheet = DecodeImage(path).convertToFormat(QImage::Format_ARGB32);
    if (sheet.isNull())
        return {};
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(sheet.bits()), sheet.sizeInBytes() / sizeof(QRgb)))
        pixel = Premultiplied(pixel);
    // Only the label changes, since the pixels are premultiplied already; a conversion would
    // multiply them a second time.
    sheet.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(1);
    return sheet;
}

// Each block of `divisor` by `divisor` pixels is averaged. A block that the sheet's edge cuts still counts in full, so
// it comes out fainter. The rows of a block are summed first, column by column, which the compiler does many at once.
QImage Reduce(const QImage& sheet, int divisor) {
    // A width of 10 with divisor 4 gives 10 / 4 + 1 = 3 blocks, the last holding pixels 8 and 9. A
    // width of 8 also gives 3, and the last is fully transparent.
    QImage copy(sheet.width() / divisor + 1, sheet.height() / divisor + 1, QImage::Format_ARGB32_Premultiplied);
    const auto area = static_cast<uint64_t>(divisor) * static_cast<uint64_t>(divisor);
    // The usual divisors are powers of two, whose areas are divided far sooner by a shift.
    const int shift = std::has_single_bit(area) ? std::countr_zero(area) : -1;
    // Divisor 4 has the area 16 and shifts by 4; divisor 3 has the area 9 and divides. Both round
    // down.
    const auto average = [area, shift](int64_t sum) {
        return static_cast<int>(shift >= 0 ? sum >> shift : sum / static_cast<int64_t>(area));
    };
    const int width = sheet.width();
    const int height = sheet.height();
    std::array<std::vector<int>, 4> columns; // red, green, blue and alpha
    // As wide as all blocks together, 12 entries in the example of width 10, so that the cut block
    // reads zeros beyond the sheet's edge and stays inside the vector.
    for (std::vector<int>& column : columns)
        column.resize(static_cast<size_t>(copy.width()) * divisor);
    for (int y = 0; y < copy.height(); ++y) {
        for (std::vector<int>& column : columns)
            std::ranges::fill(column, 0);
        for (int row = y * divisor; row < std::min((y + 1) * divisor, height); ++row) {
            const auto* line = reinterpret_cast<const QRgb*>(sheet.constScanLine(row));
            for (int x = 0; x < width; ++x) {
                columns[0][x] += qRed(line[x]);
                columns[1][x] += qGreen(line[x]);
                columns[2][x] += qBlue(line[x]);
                columns[3][x] += qAlpha(line[x]);
            }
        }
        auto* out = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int block = 0, x = 0; block < copy.width(); ++block) {
            int64_t red = 0, green = 0, blue = 0, alpha = 0;
            for (const int end = x + divisor; x < end; ++x) {
                red += columns[0][x];
                green += columns[1][x];
                blue += columns[2][x];
                alpha += columns[3][x];
            }
            out[block] = qRgba(average(red), average(green), average(blue), average(alpha));
        }
    }
    return copy;
}

// A picture that is being decoded ahead of its sprite. Whoever comes first decodes it, the helper or the sprite; so a
// sprite never waits for a helper that has not started.
struct SDecodingAhead {
    QString Path;
    // The exchange hands the old value to one caller at a time, so just one sees false and
    // decodes.
    std::atomic<bool> Claimed = false;
    // Filled only by the helper. Its future may be fetched once, which holds because whoever
    // fetches it has first removed the entry from the table.
    std::promise<QImage> Result;
};

std::mutex g_AheadMutex;
QHash<QString, std::shared_ptr<SDecodingAhead>> g_Ahead;

std::shared_ptr<SDecodingAhead> TakeAhead(const QString& path) {
    const std::scoped_lock lock(g_AheadMutex);
    // Taking removes the entry, so a second sprite with the same path decodes the file for itself.
    return g_Ahead.take(path);
}

QImage TakeOrDecodeSheet(const QString& path) {
    const std::shared_ptr<SDecodingAhead> ahead = TakeAhead(path);
    if (!ahead || !ahead->Claimed.exchange(true))
        return DecodeSheet(path);
    // The helper has claimed the picture, so this waits for it and rethrows an exception that it
    // met.
    return ahead->Result.get_future().get();
}

} // namespace

QImage DecodeImage(const QString& path) {
    return WithReader(path, [](QImageReader& reader) { return reader.read(); });
}

bool CSpriteImage::Load(const QString& path, int frameWidth, int frameHeight) {
    LoadOnFirstUse(path, {frameWidth, frameHeight});
    return !Sheet().isNull();
}

void CSpriteImage::LoadOnFirstUse(const QString& path, QSize frameSize) {
    m_RequestedFrame = frameSize;
    m_UnreadPath = path;
    m_Sheet = {};
    m_ZoomCopies.clear();
}

const QImage& CSpriteImage::Sheet() const {
    // The path is emptied before decoding, so a file that fails is not tried again at each call.
    if (!m_UnreadPath.isEmpty())
        m_Sheet = TakeOrDecodeSheet(std::exchange(m_UnreadPath, {}));
    return m_Sheet;
}

void CSpriteImage::DecodeTogether(std::vector<const CSpriteImage*> sprites) {
    std::erase_if(sprites, [](const CSpriteImage* sprite) { return sprite->m_UnreadPath.isEmpty(); });
    // Sorting by address brings duplicates together for std::unique. A sprite left in twice could
    // be decoded by two threads at once.
    std::ranges::sort(sprites);
    sprites.erase(std::unique(sprites.begin(), sprites.end()), sprites.end());
    ForEachInParallel(sprites.size(), [&](size_t i) { sprites[i]->Sheet(); });
}

void CSpriteImage::DecodeAhead(const QStringList& paths) {
    for (const QString& path : paths) {
        std::shared_ptr<SDecodingAhead> ahead;
        {
            const std::scoped_lock lock(g_AheadMutex);
            if (path.isEmpty() || g_Ahead.contains(path))
                continue;
            ahead = g_Ahead.insert(path, std::make_shared<SDecodingAhead>()).value();
            ahead->Path = path;
        }
        // The helper shares ownership of the entry, which therefore outlives its removal from the
        // table.
        QThreadPool::globalInstance()->start([ahead] {
            if (ahead->Claimed.exchange(true))
                return;
            try {
                ahead->Result.set_value(DecodeSheet(ahead->Path));
            } catch (...) {
                // The promise must be fulfilled on failure too, for the one who waits on it.
                ahead->Result.set_exception(std::current_exception());
            }
        });
    }
}

void CSpriteImage::ForgetDecodedAhead() {
    QHash<QString, std::shared_ptr<SDecodingAhead>> forgotten;
    {
        const std::scoped_lock lock(g_AheadMutex);
        // Swapped out so that the lock is not held during the waiting below.
        forgotten.swap(g_Ahead);
    }
    // Claiming an entry makes a helper that starts later return at once. One that is claimed
    // already belongs to a running or finished helper, because a sprite removes its entry before
    // claiming it.
    for (const auto& ahead : std::as_const(forgotten))
        if (ahead->Claimed.exchange(true))
            ahead->Result.get_future().wait();
}

QSize CSpriteImage::SheetSize() const {
    // Once the sheet is decoded the path is empty, so this gives an invalid size and the sheet
    // itself answers.
    const QSize declared = WithReader(m_UnreadPath, [](QImageReader& reader) { return reader.size(); });
    return declared.isValid() ? declared : Sheet().size();
}

QSize CSpriteImage::FrameSize() const {
    const QSize sheet = SheetSize();
    return {m_RequestedFrame.width() == WholeSheet ? sheet.width() : m_RequestedFrame.width(),
            m_RequestedFrame.height() == WholeSheet ? sheet.height() : m_RequestedFrame.height()};
}

int CSpriteImage::FrameCount() const {
    const QSize sheet = SheetSize();
    const QSize frame = FrameSize();
    if (frame.isEmpty())
        return 0;
    // A sheet of 256 by 128 with frames of 64 by 64 gives 32768 / 64 / 64 = 8. The product of the
    // sides may exceed an int, hence the wider type and the cap.
    const int64_t count = int64_t{sheet.width()} * sheet.height() / frame.width() / frame.height();
    return static_cast<int>(std::min<int64_t>(count, std::numeric_limits<int>::max()));
}

QRect CSpriteImage::FrameRect(int frame) const {
    const QSize sheet = SheetSize();
    const QSize size = FrameSize();
    if (size.isEmpty() || frame < 0)
        return {};
    // At least 1, so that a frame wider than the sheet does not cause a division by zero below.
    const int framesPerRow = std::max(sheet.width() / size.width(), 1);
    // A frame number from a file may lie far beyond the sheet, where its position would not fit in an int.
    const int64_t top = int64_t{frame / framesPerRow} * size.height();
    if (top >= sheet.height())
        return {};
    // With 4 frames of 64 by 64 to a row, frame 5 lies at x = 5 % 4 * 64 = 64 and y = 5 / 4 * 64 =
    // 64.
    return {QPoint(frame % framesPerRow * size.width(), static_cast<int>(top)), size};
}

const QImage& CSpriteImage::ReducedSheet(int divisor) const {
    if (divisor <= 1 || Sheet().isNull())
        return Sheet();
    // A std::map does not move its values when others are added, so references to earlier copies
    // stay valid until the sprite is given a new file.
    QImage& copy = m_ZoomCopies[divisor];
    if (copy.isNull())
        copy = Reduce(Sheet(), divisor);
    return copy;
}

void CSpriteImage::Draw(QPainter& painter, int frame, QPoint at, int divisor) const {
    divisor = std::max(divisor, 1);
    // Fetched before the frame is measured, so that the sheet is decoded and FrameRect need not
    // open the file for its header.
    const QImage& sheet = ReducedSheet(divisor);
    const QRect full = FrameRect(frame);
    // Frame 5 from the example at (64, 64) becomes (16, 16) with a size of 16 by 16 at divisor 4.
    // A frame smaller than the divisor comes out empty and is not drawn.
    const QRect source(full.x() / divisor, full.y() / divisor, full.width() / divisor, full.height() / divisor);
    if (!source.isEmpty())
        painter.drawImage(at, sheet, source);
}
