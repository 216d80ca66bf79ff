// CPatch: a picture made ready to be laid on the map many times: reduced for one zoom, and cut into short strips of
// pixels that are either copied or blended. What is transparent costs nothing. The strips take their pixels from the
// picture where something else keeps it, and from copies of their own otherwise.
#pragma once

#include <QImage>

#include <array>
#include <deque>
#include <vector>

class CPatch {
public:
    static constexpr int StripLength = 8;

    CPatch() = default;

    // The picture is premultiplied; `offset` is where its top-left corner lies when the patch is drawn at (0, 0). An
    // `owner` keeps the picture's pixels for as long as the patch lasts.
    CPatch(const QImage& picture, QPoint offset, const QImage& owner = {});

    // The strips point into the patch's own copies.
    CPatch(const CPatch&) = delete;
    CPatch& operator=(const CPatch&) = delete;
    CPatch(CPatch&&) = default;
    CPatch& operator=(CPatch&&) = default;

    // The target is opaque and has 32 bits to the pixel. Strips are never cut, so each of its rows must have
    // StripLength spare pixels before and after it. Rows outside the target are left alone, so that several threads
    // may draw one patch into different rows of a picture at once.
    void Draw(QImage& target, QPoint at) const;

    size_t ByteCount() const { return m_Strips.size() * sizeof(SStrip) + m_Copies.size() * sizeof(m_Copies[0]); }

private:
    struct SStrip {
        QPoint Start;
        const QRgb* Pixels;
    };

    // The opaque strips, then the others, each from top to bottom. One block of strips for each patch, made in the
    // order in which the patches are first drawn, lets the memory keep pace when the map is painted again.
    std::vector<SStrip> m_Strips;
    QImage m_Owner;
    std::deque<std::array<QRgb, StripLength>> m_Copies; // of strips that the picture cuts short, or of them all; they
                                                        // keep their addresses as more are added
    size_t m_OpaqueCount = 0;
    int m_FirstRow = 0; // of the strips, counted like their starts
    int m_LastRow = -1;
};

// Lays a premultiplied colour over another.
inline QRgb BlendOver(QRgb source, QRgb target) {
    const uint32_t keep = 255 - qAlpha(source);
    const auto scaled = [keep](uint32_t twoChannels) {
        const uint32_t product = (twoChannels & 0x00FF00FF) * keep + 0x00800080;
        return ((product + ((product >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    };
    return source + scaled(target) + (scaled(target >> 8) << 8);
}
