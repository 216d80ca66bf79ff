// CPatch: a picture made ready to be laid on the map many times: reduced for one zoom, and cut into runs of pixels
// that are either copied or blended. What is transparent costs nothing.
#pragma once

#include <QImage>

#include <vector>

class CPatch {
public:
    CPatch() = default;

    // The picture is premultiplied; `offset` is where its top-left corner lies when the patch is drawn at (0, 0).
    CPatch(const QImage& picture, QPoint offset);

    // The target is opaque and has 32 bits to the pixel.
    void Draw(QImage& target, QPoint at) const;

    size_t ByteCount() const { return m_Pixels.size() * sizeof(QRgb) + m_Runs.size() * sizeof(SRun); }

private:
    struct SRun {
        QPoint Start;
        int Length;
        int FirstPixel;
        bool Opaque;
    };

    void AddRuns(const QRgb* line, int width, QPoint start);

    std::vector<SRun> m_Runs; // from top to bottom
    std::vector<QRgb> m_Pixels;
    QRect m_Bounds;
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
