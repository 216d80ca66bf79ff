#include "mapview/canvas/patch.h"

#include <algorithm>
#include <cstring>
#include <span>

// Compiles a function a second time for processors that can blend a whole strip at once.
#if defined(__x86_64__) && defined(__GLIBC__) && !defined(__clang__)
#define ALSO_FOR_AVX2 [[gnu::target_clones("avx2", "default"), gnu::flatten]]
#else
#define ALSO_FOR_AVX2
#endif

// The blending is done here and not by QPainter, which hands even small pictures to other threads and then takes
// several times as long.

namespace {

void BlendStrip(const QRgb* source, QRgb* target) {
#ifdef __GNUC__
    // BlendOver for all the pixels side by side.
    using Pixels = uint32_t __attribute__((vector_size(CPatch::StripLength * sizeof(QRgb))));
    using Channels = uint16_t __attribute__((vector_size(sizeof(Pixels))));
    Pixels over;
    Channels under;
    std::memcpy(&over, source, sizeof over);
    std::memcpy(&under, target, sizeof under);
    const Pixels alpha = over >> 24;
    const Channels keep = 255 - reinterpret_cast<Channels>(alpha | alpha << 16);
    const Channels low = (under & 0xFF) * keep + 0x80;
    const Channels high = (under >> 8) * keep + 0x80;
    over += reinterpret_cast<Pixels>((low + (low >> 8)) >> 8 | ((high + (high >> 8)) & 0xFF00));
    std::memcpy(target, &over, sizeof over);
#else
    std::transform(source, source + CPatch::StripLength, target, target, BlendOver);
#endif
}

void CopyStrip(const QRgb* source, QRgb* target) {
    std::memcpy(target, source, CPatch::StripLength * sizeof(QRgb));
}

template <auto Lay, class Strip>
ALSO_FOR_AVX2 void LayStrips(const std::vector<Strip>& strips, QImage& target, QPoint at) {
    auto* const pixels = reinterpret_cast<QRgb*>(target.bits());
    const qsizetype stride = target.bytesPerLine() / qsizetype{sizeof(QRgb)};
    const int width = target.width();
    const auto firstInRow = [&](int row) {
        return std::ranges::partition_point(strips, [&](const auto& strip) { return at.y() + strip.Start.y() < row; });
    };
    for (const auto& strip : std::span(firstInRow(0), firstInRow(target.height()))) {
        const QPoint start = at + strip.Start;
        if (start.x() > -CPatch::StripLength && start.x() < width)
            Lay(strip.Pixels.data(), pixels + start.y() * stride + start.x());
    }
}

} // namespace

CPatch::CPatch(const QImage& picture, QPoint offset) {
    for (int y = 0; y < picture.height(); ++y)
        AddStrips(reinterpret_cast<const QRgb*>(picture.constScanLine(y)), picture.width(), offset + QPoint(0, y));
    m_Opaque.shrink_to_fit();
    m_Translucent.shrink_to_fit();
}

void CPatch::AddStrips(const QRgb* line, int width, QPoint start) {
    for (int x = 0; x < width;) {
        if (qAlpha(line[x]) == 0) {
            ++x;
            continue;
        }
        SStrip strip{start + QPoint(x, 0)};
        std::copy_n(line + x, std::min(StripLength, width - x), strip.Pixels.begin());
        const bool opaque = std::ranges::all_of(strip.Pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
        (opaque ? m_Opaque : m_Translucent).push_back(strip);
        x += StripLength;
    }
}

void CPatch::Draw(QImage& target, QPoint at) const {
    LayStrips<CopyStrip>(m_Opaque, target, at);
    LayStrips<BlendStrip>(m_Translucent, target, at);
}
