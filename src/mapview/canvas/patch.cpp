#include "mapview/canvas/patch.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The blending is done here and not by QPainter, which hands even small pictures to other threads and then takes
// several times as long.

namespace {

// Shorter stretches of opaque or empty pixels are cheaper to blend along with their neighbours.
constexpr int ShortestWorthwhileRun = 12;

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

void BlendRun(const QRgb* source, QRgb* target, int length) {
    int done = 0;
#ifdef __SSE2__
    for (; done + 4 <= length; done += 4)
        BlendFour(source + done, target + done);
#endif
    for (; done < length; ++done)
        target[done] = BlendOver(source[done], target[done]);
}

// How many pixels at the start of a line are all opaque or all empty.
int PlainLength(const QRgb* line, int width) {
    const int alpha = qAlpha(line[0]);
    if (alpha != 0 && alpha != 255)
        return 0;
    return static_cast<int>(std::find_if(line, line + width, [alpha](QRgb pixel) { return qAlpha(pixel) != alpha; }) -
                            line);
}

// How many pixels precede the first stretch that is worth a run of its own, or that empties the rest of the line.
int MixedLength(const QRgb* line, int width) {
    int length = 0;
    while (length < width) {
        const int plain = PlainLength(line + length, width - length);
        if (plain >= ShortestWorthwhileRun || (qAlpha(line[length]) == 0 && (length == 0 || length + plain == width)))
            break;
        length += std::max(plain, 1);
    }
    return length;
}

} // namespace

CPatch::CPatch(const QImage& picture, QPoint offset) {
    for (int y = 0; y < picture.height(); ++y)
        AddRuns(reinterpret_cast<const QRgb*>(picture.constScanLine(y)), picture.width(), offset + QPoint(0, y));
    m_Runs.shrink_to_fit();
    m_Pixels.shrink_to_fit();
}

void CPatch::AddRuns(const QRgb* line, int width, QPoint start) {
    for (int x = 0, length = 0; x < width; x += length) {
        const int mixed = MixedLength(line + x, width - x);
        length = mixed > 0 ? mixed : PlainLength(line + x, width - x);
        if (mixed == 0 && qAlpha(line[x]) == 0)
            continue;
        m_Runs.push_back({start + QPoint(x, 0), length, static_cast<int>(m_Pixels.size()), mixed == 0});
        m_Pixels.insert(m_Pixels.end(), line + x, line + x + length);
        m_Bounds |= QRect(m_Runs.back().Start, QSize(length, 1));
    }
}

void CPatch::Draw(QImage& target, QPoint at) const {
    const QRect clip = target.rect().translated(-at) & m_Bounds;
    if (clip.isEmpty())
        return;
    auto* const pixels = reinterpret_cast<QRgb*>(target.bits());
    const qsizetype stride = target.bytesPerLine() / qsizetype{sizeof(QRgb)};

    auto run = std::ranges::partition_point(m_Runs, [&](const SRun& above) { return above.Start.y() < clip.top(); });
    for (; run != m_Runs.end() && run->Start.y() <= clip.bottom(); ++run) {
        const int left = std::max(run->Start.x(), clip.left());
        const int length = std::min(run->Start.x() + run->Length, clip.right() + 1) - left;
        if (length <= 0)
            continue;
        const QRgb* from = m_Pixels.data() + run->FirstPixel + (left - run->Start.x());
        QRgb* to = pixels + (at.y() + run->Start.y()) * stride + (at.x() + left);
        if (run->Opaque)
            std::memcpy(to, from, length * sizeof(QRgb));
        else
            BlendRun(from, to, length);
    }
}
