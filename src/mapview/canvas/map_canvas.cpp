/*
 * Builds a reduced picture of the map out of patches that are kept between pictures. Begin comes
 * first and sets the area. DrawSprite and DrawStamp then find or add a patch and only queue it.
 * LayPending makes the patches that still wait and lays the queue, in parallel. DrawStretched,
 * Fill and Picture call it before they touch the pixels, so that everything lies in the order in
 * which it was drawn.
 */
#include "mapview/canvas/map_canvas.h"

#include "gamedata/sprite_image.h"
#include "platform/parallel.h"

#include <QPainter>
#include <QThread>

namespace {

// Many screens' worth. Beyond it, the patches are made afresh as they are needed.
constexpr size_t MaxPatchBytes = size_t{192} << 20;

constexpr QRgb Black = qRgb(0, 0, 0);

// Bands much thinner than a hex would cost more in passing over the patches than they save.
constexpr int LeastBandHeight = 16;

// For each reduced pixel of a stretch, the pixel of a picture that its centre shows when the picture is stretched.
std::vector<int> SourcePixels(int first, int count, int divisor, int targetStart, int targetLength,
                              double sourceLength) {
    std::vector<int> sources(count);
    for (int i = 0; i < count; ++i) {
        // With divisor 2, a target of 8 pixels from 0 and a source of 4, the first centre is 1, so
        // 1 / 8 * 4 = 0.5 gives source pixel 0, and the next gives 1.5, so pixel 1. A centre can
        // fall outside a partly covered target, hence the clamping.
        const double along = ((first + i + 0.5) * divisor - targetStart) / targetLength;
        sources[i] = static_cast<int>(std::max(std::min(along * sourceLength, sourceLength - 1), 0.0));
    }
    return sources;
}

// Shares the picture's pixels.
QImage ViewOf(const QImage& picture, const QRect& part) {
    // Works for pictures of 32 bits a pixel, and only while their pixels stay alive.
    return {picture.constScanLine(part.top()) + part.left() * sizeof(QRgb), part.width(), part.height(),
            picture.bytesPerLine(), picture.format()};
}

} // namespace

size_t CMapCanvas::SPatchKeyHash::operator()(const SPatchKey& key) const {
    const SPatchPlacement& placement = key.Placement;
    const qint64 variant = (placement.Divisor * 8 + placement.Phase.x()) * 8 + placement.Phase.y();
    // Artist, offset and edges are left out. Keys that differ only there share a hash, and the
    // comparison of whole keys tells them apart.
    return qHashMulti(0, key.Source.First, key.Source.Second * 512 + variant) ^
           (key.Source.Text.isEmpty() ? 0 : qHash(key.Source.Text));
}

void CMapCanvas::Begin(const SHexLayout& layout, const QRect& area, int divisor) {
    MakeWaiting(); // the last picture may never have been asked for, and its patches are kept
    // Patches are dropped only here, between pictures, since queued entries point to them.
    // MakeWaiting has to run before this, as it writes through such pointers and needs the old
    // m_Layout.
    if (layout != m_Layout || m_PatchBytes > MaxPatchBytes)
        ForgetPatches();
    m_NextRecent = 0;
    m_Pending.clear();
    m_Layout = layout;
    m_Area = area;
    m_Divisor = divisor;
    // Each row has StripLength spare pixels before and after it, which m_Picture leaves out by its
    // start and stride. It borrows the buffer, so it must be built anew once assign may have moved
    // it.
    const qsizetype stride = area.width() + 2 * CPatch::StripLength;
    m_Pixels.assign(stride * area.height(), Black);
    m_Picture = QImage(reinterpret_cast<uchar*>(m_Pixels.data() + CPatch::StripLength), area.width(), area.height(),
                       stride * qsizetype{sizeof(QRgb)}, QImage::Format_RGB32);
}

void CMapCanvas::DrawSprite(const CSpriteImage& sprite, int frame, QPoint box, QPoint offset) {
    const QImage& sheet = sprite.Sheet();
    if (!sheet.isNull())
        DrawPatch(
            {.First = sheet.cacheKey(), .Second = frame}, box, offset, EEdges::Joined,
            [&] {
                // A frame outside the sheet gives an empty picture. Otherwise the view shares the
                // sheet's pixels, which is why the sheet goes along as owner.
                const QRect source = sprite.FrameRect(frame) & sheet.rect();
                return source.isEmpty() ? QImage() : ViewOf(sheet, source);
            },
            sheet);
}

const QImage& CMapCanvas::Picture() {
    LayPending();
    return m_Picture;
}

void CMapCanvas::LayPending() {
    MakeWaiting();
    if (m_Pending.empty())
        return;
    const int height = m_Picture.height();
    // 600 rows would allow 37 bands, but with 8 threads there are at most 16. Fewer than 16 rows
    // make one band.
    const int bandCount = std::clamp(height / LeastBandHeight, 1, 2 * QThread::idealThreadCount());
    const qsizetype stride = m_Picture.bytesPerLine();
    ForEachInParallel(bandCount, [&](size_t band) {
        // Each band ends where the next begins: 100 rows in 3 bands split at 33 and 66. No row is
        // left out or written by two threads.
        const int top = height * static_cast<int>(band) / bandCount;
        const int bottom = height * static_cast<int>(band + 1) / bandCount;
        QImage rows(m_Picture.bits() + top * stride, m_Picture.width(), bottom - top, stride, m_Picture.format());
        for (const SPendingPatch& pending : m_Pending)
            pending.Patch->Draw(rows, pending.At - QPoint(0, top));
    });
    m_Pending.clear();
}

void CMapCanvas::DrawStretched(const CSpriteImage& picture, const QRect& rectangle) {
    LayPending();
    const QRect target = Touched(rectangle);
    const QSize size = picture.Sheet().size();
    if (target.isEmpty() || size.isEmpty())
        return;

    // Where several of the picture's pixels fall on one of ours, they are averaged like everything else.
    const int reduction =
        static_cast<int>(std::clamp<int64_t>(int64_t{size.width()} * m_Divisor / rectangle.width(), 1, m_Divisor));
    const QImage& source = picture.ReducedSheet(reduction);
    const auto columns = SourcePixels(target.left(), target.width(), m_Divisor, rectangle.left(), rectangle.width(),
                                      1.0 * size.width() / reduction);
    const auto rows = SourcePixels(target.top(), target.height(), m_Divisor, rectangle.top(), rectangle.height(),
                                   1.0 * size.height() / reduction);
    for (int y = 0; y < target.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(rows[y]));
        // Black has full alpha and no colour, so OR-ing it in makes the pixel opaque and changes
        // nothing else.
        std::ranges::transform(columns, &PixelAt(target.left(), target.top() + y),
                               [line](int x) { return line[x] | Black; });
    }
}

void CMapCanvas::Fill(const QRect& rectangle, QRgb colour) {
    LayPending();
    const QRect target = Touched(rectangle);
    for (int y = target.top(); y <= target.bottom(); ++y) {
        for (int x = target.left(); x <= target.right(); ++x) {
            const QRect covered = rectangle & QRect(x * m_Divisor, y * m_Divisor, m_Divisor, m_Divisor);
            // The share of the reduced pixel that is covered becomes its opacity. At divisor 4, a
            // rectangle over 2 by 4 of the 16 full-scale pixels gives 255 * 8 / 16 = 127.
            const int alpha = 255 * covered.width() * covered.height() / (m_Divisor * m_Divisor);
            const QRgb share = qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha));
            PixelAt(x, y) = BlendOver(share, PixelAt(x, y));
        }
    }
}

QImage CMapCanvas::RenderStamp(const QRect& bounds, const std::function<void(QPainter&)>& draw) {
    QImage picture(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    // The picture is null if the bounds are empty or memory runs out.
    if (picture.isNull())
        return {};
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Puts the origin at the corner of the hex box, from which the bounds are counted.
    painter.translate(-bounds.topLeft());
    draw(painter);
    painter.end();
    return picture;
}

const CPatch& CMapCanvas::AddPatch(const SPatchKey& key, QImage picture, const QImage& owner) {
    // References into an unordered_map survive later insertions, so the queues can hold pointers
    // to patches. A waiting patch is still empty at this point, and its bytes are counted once it
    // is made.
    CPatch& patch = m_Patches.try_emplace(key).first->second;
    if (owner.isNull()) {
        patch = CPatchMaker(m_Layout).Make(picture, key.Placement);
        m_PatchBytes += patch.ByteCount();
    } else {
        m_Waiting.push_back({&patch, std::move(picture), owner, key.Placement});
    }
    return patch;
}

void CMapCanvas::MakeWaiting() {
    const CPatchMaker maker(m_Layout);
    // Each task writes only its own patch. The byte total is shared, so it is added up afterwards
    // on the calling thread.
    ForEachInParallel(m_Waiting.size(), [&](size_t i) {
        SWaitingPatch& waiting = m_Waiting[i];
        *waiting.Patch = maker.Make(waiting.Picture, waiting.Placement, waiting.Owner);
    });
    for (const SWaitingPatch& waiting : m_Waiting)
        m_PatchBytes += waiting.Patch->ByteCount();
    m_Waiting.clear();
}

void CMapCanvas::KeepRecent(SPatchKey key, const CPatch& patch) {
    // Overwrites the entry that did not match and moves on. If the last picture drew A, B, C and
    // this one draws A, X, C, then X replaces B and C is still found without a search.
    if (m_NextRecent < m_Recent.size())
        m_Recent[m_NextRecent] = {std::move(key), &patch};
    else
        m_Recent.push_back({std::move(key), &patch});
    ++m_NextRecent;
}

void CMapCanvas::ForgetPatches() {
    // These entries point into m_Patches, so they go with it.
    m_Recent.clear();
    m_Patches.clear();
    m_PatchBytes = 0;
}

QRect CMapCanvas::Touched(const QRect& rectangle) const {
    const QRect inside = rectangle.isEmpty() ? QRect() : rectangle & FullScaleArea();
    // Both corners are inclusive: at divisor 4, full-scale pixels 5 to 9 touch reduced pixels 1 to
    // 2.
    return inside.isEmpty()
               ? QRect()
               : QRect(FloorDivide(inside.topLeft(), m_Divisor), FloorDivide(inside.bottomRight(), m_Divisor));
}

QRgb& CMapCanvas::PixelAt(int x, int y) {
    // Takes map coordinates in reduced pixels and does not check them, so callers stay within what
    // Touched returns.
    return reinterpret_cast<QRgb*>(m_Picture.scanLine(y - m_Area.top()))[x - m_Area.left()];
}
