#include "kit/relief.h"

#include <utility>
#include <vector>

namespace {

// Samples for each pixel, either way: the picture is drawn large and reduced, which smooths the skylines.
constexpr double Fineness = 1.5;
// How far a sunbeam drops for each pixel that it travels.
constexpr double SunSlope = 0.95;
constexpr int InkRows = 3;
// Up to this height the land fades into the ground beneath.
constexpr double FootHeight = 8;

class CReliefView {
public:
    CReliefView(const SRelief& relief, const QRectF& box)
        : m_Relief(relief), m_Origin(box.topLeft()), m_Image((box.size() * Fineness).toSize(), QImage::Format_ARGB32),
          m_Samples(static_cast<size_t>(m_Image.width()) * m_Image.height()) {
        m_Image.fill(Qt::transparent);
        for (int x = 0; x < m_Image.width(); ++x)
            for (int y = 0; y < m_Image.height(); ++y)
                Measure(x, y);
    }

    QImage Draw() {
        for (int x = 0; x < m_Image.width(); ++x)
            DrawColumn(x);
        return m_Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

private:
    struct SSample {
        double Height = 0;
        double ShadowTop = 0; // all below this height lies in shadow
    };

    QPointF Place(int x, int y) const { return m_Origin + QPointF(x, y) / Fineness; }

    SSample& At(int x, int y) {
        return m_Samples[std::clamp(x, 0, m_Image.width() - 1) * m_Image.height() +
                         std::clamp(y, 0, m_Image.height() - 1)];
    }

    void Measure(int x, int y) {
        const double height = m_Relief.Height(Place(x, y));
        const double sunward = 0.6 * At(x - 1, y).ShadowTop + 0.4 * At(x - 1, y - 1).ShadowTop;
        At(x, y) = {height, std::max(height, sunward - SunSlope / Fineness)};
    }

    QColor ColourAt(int x, int y) {
        const SSample& sample = At(x, y);
        const double east = (At(x + 1, y).Height - At(x - 1, y).Height) * Fineness / 2;
        const double south = (At(x, y + 1).Height - At(x, y - 1).Height) * Fineness / 2;
        const double facing = (east + 0.15 * south) / std::sqrt(1 + east * east + 0.4 * south * south);
        const double shadow = Ramp(0, 9, sample.ShadowTop - sample.Height);
        const QColor ground = Faded(Colour::Shadow, 0.3 * shadow);
        if (sample.Height <= 0)
            return ground;
        const QColor own = m_Relief.Colour(Place(x, y), sample.Height, std::lerp(facing, 0.4 * facing - 0.6, shadow));
        return Over(ground, Faded(own, Ramp(0, FootHeight, sample.Height)));
    }

    // From front to back: a sample shows only where it rises above all that stands before it.
    void DrawColumn(int x) {
        int skyline = m_Image.height();
        int hidden = 0;
        for (int y = m_Image.height() - 1; y >= 0; --y) {
            const int top = std::max(0, y - qRound(At(x, y).Height * Fineness));
            if (top >= skyline) {
                ++hidden;
                continue;
            }
            InkSkyline(x, skyline, std::exchange(hidden, 0));
            for (const QRgb colour = ColourAt(x, y).rgba(); skyline > top;)
                m_Image.setPixel(x, --skyline, colour);
        }
    }

    // The more a ridge hides, the darker its outline.
    void InkSkyline(int x, int skyline, int hiddenSamples) {
        const double strength = 0.7 * Ramp(0, 18, hiddenSamples);
        for (int y = skyline; strength > 0 && y < std::min(skyline + InkRows, m_Image.height()); ++y)
            m_Image.setPixelColor(x, y, Mix(m_Image.pixelColor(x, y), Colour::Shadow, strength));
    }

    const SRelief& m_Relief;
    QPointF m_Origin;
    QImage m_Image;
    std::vector<SSample> m_Samples;
};

} // namespace

void DrawRelief(CCanvas& canvas, const SRelief& relief) {
    const QRectF box = canvas.Bounds();
    canvas.Painter.drawImage(box, CReliefView(relief, box).Draw());
}
