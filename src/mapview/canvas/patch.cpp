#include "mapview/canvas/patch.h"

#include <algorithm>
#include <cstring>
#include <span>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The blending is done here and not by QPainter, which hands even small pictures to other threads and then takes
// several times as long.

namespace {

#ifdef __SSE2__
// BlendOver for four pixels.
void BlendFour(const QRgb* source, QRgb* target) {
    const __m128i over = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target));
    const __m128i lowBytes = _mm_set1_epi16(0xFF);
    const __m128i alpha = _mm_srli_epi32(over, 24);
    const __m128i keep = _mm_xor_si128(_mm_or_si128(alpha, _mm_slli_epi32(alpha, 16)), lowBytes);
    const auto scaled = [keep](__m128i channels) {
        return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(channels, keep), _mm_set1_epi16(0x80)),
                               _mm_set1_epi16(0x101));
    };
    const __m128i kept =
        _mm_or_si128(scaled(_mm_and_si128(under, lowBytes)), _mm_slli_epi16(scaled(_mm_srli_epi16(under, 8)), 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target), _mm_adds_epu8(over, kept));
}
#endif

void BlendStrip(const QRgb* source, QRgb* target) {
#ifdef __SSE2__
    for (int i = 0; i < CPatch::StripLength; i += 4)
        BlendFour(source + i, target + i);
#else
    std::transform(source, source + CPatch::StripLength, target, target, BlendOver);
#endif
}

void CopyStrip(const QRgb* source, QRgb* target) {
    std::memcpy(target, source, CPatch::StripLength * sizeof(QRgb));
}

template <auto Lay>
void LayStrips(const auto& strips, QImage& target, QPoint at) {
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
