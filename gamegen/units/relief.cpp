/*
 * Draws a model's triangles into a square grid that keeps the nearest one for each pixel. The
 * constructor projects the corners, Draw fills the pixels, and Surface later blends the corners'
 * places and normals with the stored weights. Pixels point into the model's triangles, so these
 * must outlive the grid.
 */
#include "units/relief.h"

#include <QtMath>

SVertex CRelief::SPixel::Surface() const {
    const auto& [a, b, c] = Triangle->Corners;
    const auto blend = [&](Vec SVertex::*field) {
        return a.*field * (1 - Second - Third) + b.*field * Second + c.*field * Third;
    };
    return {blend(&SVertex::Place), blend(&SVertex::Normal)};
}

CRelief::CRelief(const CModel& model, Projection project, int size)
    : m_Size(size), m_Pixels(static_cast<size_t>(size) * size) {
    for (const STriangle& triangle : model.Triangles()) {
        const auto& [a, b, c] = triangle.Corners;
        Draw(triangle, project(a.Place), project(b.Place), project(c.Place));
    }
}

void CRelief::Draw(const STriangle& triangle, Vec a, Vec b, Vec c) {
    const auto cross = [](Vec u, Vec v) { return u.x() * v.y() - u.y() * v.x(); };
    const float area = cross(b - a, c - a);
    // Triangles seen edge-on cover nothing and would divide by almost zero.
    if (std::abs(area) < 1e-3F)
        return;

    const auto span = [&](int axis) {
        const auto [low, high] = std::minmax({a[axis], b[axis], c[axis]});
        return std::pair(std::max(qCeil(low), 0), std::min(qFloor(high), m_Size - 1));
    };
    const auto [left, right] = span(0);
    const auto [top, bottom] = span(1);
    constexpr float Overlap = 1e-4F; // keeps rounding from opening pinholes between neighbours
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const Vec offset = Vec(QPoint(x, y)) - a;
            // The area keeps its sign, so corners in either winding give positive weights inside.
            const float second = cross(offset, c - a) / area;
            const float third = cross(b - a, offset) / area;
            if (std::min({second, third, 1 - second - third}) < -Overlap)
                continue;
            const float nearness = a.z() + (b - a).z() * second + (c - a).z() * third;
            // On equal nearness the triangle drawn first stays.
            if (SPixel& pixel = m_Pixels[y * m_Size + x]; nearness > pixel.Nearness)
                pixel = {&triangle, nearness, second, third};
        }
}
