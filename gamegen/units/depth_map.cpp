/*
 * Rasterises a model into a square grid that remembers, for each pixel, the nearest triangle and
 * where on it the pixel falls. The constructor projects the corners of each triangle and Draw
 * walks its rows, using Stretch to find the columns inside. Surface later turns the stored weights
 * back into a place and a normal in the model.
 */
#include "units/depth_map.h"

#include <QtMath>

namespace {

// From how many steps to how many none of the weights is negative.
std::pair<float, float> Stretch(Vec weights, Vec step) {
    constexpr float unbounded = 1e4;
    float first = -unbounded, last = unbounded;
    for (int i = 0; i < 3; ++i) {
        if (step[i] > 0)
            first = std::clamp(-weights[i] / step[i], first, unbounded);
        else if (step[i] < 0)
            last = std::clamp(-weights[i] / step[i], -unbounded, last);
    }
    return {first, last};
}

} // namespace

// Needs a pixel that some triangle covers, as Triangle is null elsewhere. The blended normal is
// not brought back to length 1.
SVertex CDepthMap::SPixel::Surface() const {
    const auto& corners = Triangle->Corners;
    const auto blend = [&](Vec SVertex::*field) {
        return corners[0].*field * (1 - Second - Third) + corners[1].*field * Second + corners[2].*field * Third;
    };
    return {blend(&SVertex::Place), blend(&SVertex::Normal)};
}

CDepthMap::CDepthMap(const CModel& model, Projection project, int size)
    : m_Size(size), m_Pixels(static_cast<size_t>(size) * size) {
    for (const STriangle& triangle : model.Triangles()) {
        const auto& [a, b, c] = triangle.Corners;
        Draw(triangle, project(a.Place), project(b.Place), project(c.Place));
    }
}

void CDepthMap::Draw(const STriangle& triangle, Vec a, Vec b, Vec c) {
    const auto cross = [](Vec u, Vec v) { return u.x() * v.y() - u.y() * v.x(); };
    const float area = cross(b - a, c - a);
    // Seen edge-on, a triangle covers nothing, and dividing by its area would blow up the weights.
    if (std::abs(area) < 1e-3F)
        return;

    constexpr float overlap = 1e-4F; // keeps rounding from opening pinholes between neighbours
    // The weights of the three corners, and how they change from pixel to pixel.
    const Vec east = Vec(b.y() - c.y(), c.y() - a.y(), a.y() - b.y()) / area;
    const Vec south = Vec(c.x() - b.x(), a.x() - c.x(), b.x() - a.x()) / area;
    const auto [top, bottom] = std::minmax({a.y(), b.y(), c.y()});
    const auto [leftmost, rightmost] = std::minmax({a.x(), b.x(), c.x()});
    m_Covered |= QRectF(QPointF(leftmost, top), QPointF(rightmost, bottom));
    for (int y = std::max(qCeil(top), 0); y <= std::min(qFloor(bottom), m_Size - 1); ++y) {
        const Vec belowA = Vec(1, 0, 0) + south * (static_cast<float>(y) - a.y());
        const auto [left, right] = Stretch(belowA + Vec(overlap, overlap, overlap), east);
        for (int x = std::max(qCeil(a.x() + left), 0); x <= std::min(qFloor(a.x() + right), m_Size - 1); ++x) {
            const Vec weights = belowA + east * (static_cast<float>(x) - a.x());
            const float nearness = Vec::dotProduct(weights, {a.z(), b.z(), c.z()});
            // On a tie the triangle drawn first stays.
            if (SPixel& pixel = m_Pixels[y * m_Size + x]; nearness > pixel.Nearness)
                pixel = {&triangle, nearness, weights.y(), weights.z()};
        }
    }
}
