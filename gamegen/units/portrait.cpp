/*
 * Paints a model by finding, for each sample of the picture, the triangle that lies there.
 * CPortrait draws the model into two depth maps that share the picture's coordinates: one as the
 * viewer sees it, the other with each place slid along the sunlight to the ground. Figure takes
 * its surface from the first map and asks the second how much sun reaches it, while GroundShadow
 * reads the second alone. PaintPortrait lays down the shadow before the figure, which leaves it
 * visible wherever it returns Clear.
 */
#include "units/portrait.h"

#include "units/depth_map.h"

namespace {

constexpr int Oversampling = 2;
constexpr int Size = HexSize * Oversampling;
constexpr Vec ToViewer{0, -0.77F, 0.64F};
constexpr Vec ToSun{-0.48F, 0.08F, 0.87F};
constexpr Vec Foot{128, 160, 0};
constexpr QPoint Compass[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

Vec FromViewer(Vec place) {
    // Height and distance both move a place up the picture, and the third coordinate grows towards
    // the viewer. A place 10 above the origin lands 15.4 pixels above the foot at (256, 320), with
    // a depth of 6.4.
    const Vec seen(place.x(), place.z() * ToViewer.y() - place.y() * ToViewer.z(), Vec::dotProduct(place, ToViewer));
    return (Foot + seen) * Vec(Oversampling, Oversampling, 1);
}

// The pixel on which a place's shadow falls, and its height.
Vec FromSun(Vec place) {
    // A place 87 high slides 48 to the right and 8 towards the viewer. Places on one sunbeam thus
    // share a pixel, where the highest is the one that the sun meets first.
    Vec shadow = FromViewer(place - ToSun * (place.z() / ToSun.z()));
    shadow.setZ(place.z());
    return shadow;
}

class CPortrait {
public:
    explicit CPortrait(const CModel& model)
        : m_Model(model), m_View(model, FromViewer, Size), m_Sun(model, FromSun, Size) {}

    QColor Figure(QPoint point) const {
        const CDepthMap::SPixel& pixel = m_View.At(point);
        if (!pixel.Triangle)
            return Outline(point);
        const SPaint& paint = m_Model.PaintOf(pixel.Triangle->Part);
        if (paint.Glows)
            return Lit(paint.Tint, 0.6 * std::pow(Vec::dotProduct(pixel.Surface().Normal, ToViewer), 6));
        // Light and Recess together could reach about -1.27, so the floor stops the darkest folds
        // at the shade of the outline.
        return Lit(paint.Tint, std::max(Light(pixel.Surface()) - Recess(point), -0.8));
    }

    // It fades towards the rim of the hex, so that the picture's edge never cuts it.
    QColor GroundShadow(QPoint point) const {
        const double fade = Ramp(2, 30, HexDepth(point / Oversampling));
        return Faded(Colour::Shadow, m_Sun.At(point).Triangle ? 0.4 * fade : 0);
    }

private:
    QColor Outline(QPoint point) const {
        if (!m_Outlined.contains(point))
            return Clear;
        // Reaches 3 pixels straight and 2 by 2 diagonally, which makes the line about equally
        // thick all round. The first hit gives the colour.
        for (const QPoint step : Compass)
            if (const STriangle* near = m_View.At(point + step * (4 - step.manhattanLength())).Triangle)
                return Lit(m_Model.PaintOf(near->Part).Tint, -0.8);
        return Clear;
    }

    double Light(const SVertex& surface) const {
        const Vec normal = surface.Normal * (Vec::dotProduct(surface.Normal, ToViewer) < 0 ? -1 : 1);
        // Starts a little off the surface, or the surface would shade itself.
        const double sunshine = Sunshine(surface.Place + normal * 1.5F);
        const double direct = std::max(Vec::dotProduct(normal, ToSun), 0.F);
        const double gloss = std::pow(std::max(Vec::dotProduct(normal, (ToSun + ToViewer).normalized()), 0.F), 24);
        const double fill = Vec::dotProduct(normal, {-0.5F, -0.7F, 0.4F});
        return -0.32 + 0.26 * fill + sunshine * (0.38 * direct + 0.3 * gloss);
    }

    double Sunshine(Vec place) const {
        const Vec shadow = FromSun(place);
        const auto isLit = [&](QPoint step) { return m_Sun.At(shadow.toPoint() + step * 2).Nearness < place.z() + 2; };
        return static_cast<double>(std::ranges::count_if(Compass, isLit)) / std::size(Compass);
    }

    // Like a wash of ink, darkness gathers where other parts stand in front: a line, and a haze beside it.
    double Recess(QPoint point) const {
        const CDepthMap::SPixel& pixel = m_View.At(point);
        const auto covers = [&](QPoint offset, float lead) {
            const CDepthMap::SPixel& other = m_View.At(point + offset);
            // Nearness has to be compared first, because an empty neighbour has no Triangle to
            // read.
            return other.Nearness > pixel.Nearness + lead && other.Triangle->Part != pixel.Triangle->Part;
        };
        double line = 0;
        double haze = 0;
        for (const QPoint step : Compass) {
            line += 0.2 * covers(step * (3 - step.manhattanLength()), 2.5F);
            haze += 0.035 * covers(step * 5, 5);
        }
        return std::min(line, 0.42) + haze;
    }

    const CModel& m_Model;
    CDepthMap m_View;
    CDepthMap m_Sun;
    // Grown by the outline's reach of 3 pixels. It must stay declared after m_View, from which it
    // is initialised.
    QRect m_Outlined = m_View.Covered().adjusted(-3, -3, 3, 3);
};

// Samples every `step`th pixel and averages the samples down to `size`, which softens the edges.
void PaintSampled(CCanvas& canvas, int step, int size, const auto& colourAt) {
    const auto sample = [&](CCanvas& samples) {
        samples.Shade([&](QPointF point) {
            return colourAt(QPoint(static_cast<int>(point.x()), static_cast<int>(point.y())) * step);
        });
    };
    const QImage samples = Painted({}, sample, QSize(Size, Size) / step);
    canvas.Painter.drawImage(QRect(0, 0, HexSize, HexSize),
                             samples.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

void PaintPortrait(CCanvas& canvas, const CModel& model) {
    const CPortrait portrait(model);
    // With a step of 4, the shadow is sampled at half the hex's size, halved again and stretched
    // back, which blurs it.
    PaintSampled(canvas, 4, HexSize / 4, [&](QPoint point) { return portrait.GroundShadow(point - QPoint(2, 4)); });
    PaintSampled(canvas, 1, HexSize, [&](QPoint point) { return portrait.Figure(point); });
}
