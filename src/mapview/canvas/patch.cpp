#include "mapview/canvas/patch.h"

#include <algorithm>
#include <cstring>
#include <numeric>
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

// A screenful of patches does not fit the processor's cache, so strips are asked for well before their turn.
constexpr ptrdiff_t StripsAhead = 48;

void Prefetch([[maybe_unused]] const void* memory) {
#ifdef __GNUC__
    __builtin_prefetch(memory);
#endif
}

// Most patches lie wholly within the rows. They are spared the search, each step of which waits for memory.
template <class Strip>
std::span<const Strip> StripsInRows(std::span<const Strip> strips, int firstRow, int endRow) {
    const auto rowOf = [](const Strip& strip) { return strip.Start.y(); };
    if (strips.empty() || (rowOf(strips.front()) >= firstRow && rowOf(strips.back()) < endRow))
        return strips;
    return {std::ranges::lower_bound(strips, firstRow, {}, rowOf), std::ranges::lower_bound(strips, endRow, {}, rowOf)};
}

template <auto Lay, class Strip>
ALSO_FOR_AVX2 void LayStrips(std::span<const Strip> strips, QImage& target, QPoint at) {
    auto* const pixels = reinterpret_cast<QRgb*>(target.bits());
    const qsizetype stride = target.bytesPerLine() / qsizetype{sizeof(QRgb)};
    const int width = target.width();
    for (const Strip& strip : StripsInRows(strips, -at.y(), target.height() - at.y())) {
        Prefetch(&strip + std::min(StripsAhead, &strips.back() - &strip));
        const QPoint start = at + strip.Start;
        if (start.x() > -CPatch::StripLength && start.x() < width)
            Lay(strip.Pixels.data(), pixels + start.y() * stride + start.x());
    }
}

// Strips of one line of a picture, sorted into opaque and other ones.
template <class Strip>
void AddStrips(const QRgb* line, int width, QPoint start, std::vector<Strip>& opaque, std::vector<Strip>& others) {
    for (int x = 0; x < width;) {
        if (qAlpha(line[x]) == 0) {
            ++x;
            continue;
        }
        Strip strip{start + QPoint(x, 0)};
        if (x + CPatch::StripLength <= width) // a known length is copied in one step
            CopyStrip(line + x, strip.Pixels.data());
        else
            std::copy(line + x, line + width, strip.Pixels.begin());
        const QRgb common = std::reduce(strip.Pixels.begin(), strip.Pixels.end(), ~QRgb{0}, std::bit_and());
        (qAlpha(common) == 255 ? opaque : others).push_back(strip);
        x += CPatch::StripLength;
    }
}

} // namespace

CPatch::CPatch(const QImage& picture, QPoint offset) {
    // Kept for the next patch, which is then made without asking for memory.
    thread_local std::vector<SStrip> opaque;
    thread_local std::vector<SStrip> others;
    opaque.clear();
    others.clear();
    for (int y = 0; y < picture.height(); ++y)
        AddStrips(reinterpret_cast<const QRgb*>(picture.constScanLine(y)), picture.width(), offset + QPoint(0, y),
                  opaque, others);
    m_Strips.reserve(opaque.size() + others.size());
    m_Strips.insert(m_Strips.end(), opaque.begin(), opaque.end());
    m_Strips.insert(m_Strips.end(), others.begin(), others.end());
    m_OpaqueCount = opaque.size();
    if (!m_Strips.empty()) {
        const auto [top, bottom] =
            std::ranges::minmax_element(m_Strips, {}, [](const SStrip& strip) { return strip.Start.y(); });
        m_FirstRow = top->Start.y();
        m_LastRow = bottom->Start.y();
    }
}

void CPatch::Draw(QImage& target, QPoint at) const {
    if (at.y() + m_LastRow < 0 || at.y() + m_FirstRow >= target.height())
        return;
    const std::span<const SStrip> strips(m_Strips);
    LayStrips<CopyStrip>(strips.first(m_OpaqueCount), target, at);
    LayStrips<BlendStrip>(strips.subspan(m_OpaqueCount), target, at);
}
