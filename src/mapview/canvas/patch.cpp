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
        Prefetch((&strip + std::min(StripsAhead / 4, &strips.back() - &strip))->Pixels);
        const QPoint start = at + strip.Start;
        if (start.x() > -CPatch::StripLength && start.x() < width)
            Lay(strip.Pixels, pixels + start.y() * stride + start.x());
    }
}

// Calls `onStrip` with the first pixel of each strip of one line: a strip begins at each pixel that is not transparent
// and that no earlier strip covers.
template <class OnStrip>
void ForEachStrip(const QRgb* line, int width, const OnStrip& onStrip) {
    for (int x = 0; x < width;) {
        // Much of a picture is often transparent, and is passed a strip's length at a time where it can be.
        if (x + CPatch::StripLength <= width &&
            qAlpha(std::reduce(line + x, line + x + CPatch::StripLength, QRgb{0}, std::bit_or())) == 0) {
            x += CPatch::StripLength;
            continue;
        }
        if (qAlpha(line[x]) == 0) {
            ++x;
            continue;
        }
        onStrip(x);
        x += CPatch::StripLength;
    }
}

} // namespace

CPatch::CPatch(const QImage& picture, QPoint offset, const QImage& owner) : m_Owner(owner) {
    const int width = picture.width();
    // A strip that the picture's edge cuts short is copied and filled up with transparent pixels.
    const auto copied = [&](int x) { return owner.isNull() || x + StripLength > width; };

    // Kept for the next patch, which is then made without asking for memory.
    thread_local std::vector<SStrip> opaque;
    thread_local std::vector<SStrip> others;
    opaque.clear();
    others.clear();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* const row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        ForEachStrip(row, width, [&](int x) {
            const QRgb* pixels = row + x;
            if (copied(x)) {
                std::array<QRgb, StripLength>& copy = m_Copies.emplace_back();
                std::copy(row + x, row + std::min(x + StripLength, width), copy.begin());
                pixels = copy.data();
            }
            const QRgb common = std::reduce(pixels, pixels + StripLength, ~QRgb{0}, std::bit_and());
            (qAlpha(common) == 255 ? opaque : others).push_back({offset + QPoint(x, y), pixels});
        });
    }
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
