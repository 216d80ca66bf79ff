/*
 * Turns simple parts into a list of painted triangles. Each part describes itself as a series of
 * rings, directly or through another part, and Loft moves these into the current frame, caps the
 * ends and skins the sides. At and Paired change that frame while a callback runs, which is how
 * groups are posed, nested and mirrored. A triangle keeps the index of its part, which leads to
 * the paint.
 */
#include "units/model.h"

#include "kit/shapes.h"

#include <QQuaternion>

namespace {

constexpr int RoundSides = 14;
constexpr int BallBands = 8;

// `first` and `second` are the two radii as vectors, so unequal ones make an ellipse, in any
// plane.
std::vector<Vec> Circle(Vec centre, Vec first, Vec second) {
    std::vector<Vec> ring;
    for (int i = 0; i < RoundSides; ++i) {
        const Vec unit(OnEllipse({}, 1, 1, 1.0 * i / RoundSides));
        ring.push_back(centre + first * unit.x() + second * unit.y());
    }
    return ring;
}

// `x` and `y` are half sizes. Each corner gives way to two points, so the ring has eight.
std::vector<Vec> CutRectangle(Vec centre, float x, float y, float cut) {
    std::vector<Vec> ring{{x, y - cut, 0},  {x - cut, y, 0},  {cut - x, y, 0},  {-x, y - cut, 0},
                          {-x, cut - y, 0}, {cut - x, -y, 0}, {x - cut, -y, 0}, {x, cut - y, 0}};
    for (Vec& corner : ring)
        corner += centre;
    return ring;
}

// Takes the normal from the neighbours around the ring and along the part. Columns wrap round;
// rows stop at the ends, where the vertex itself stands in for the missing neighbour.
SVertex SmoothVertex(const std::vector<std::vector<Vec>>& rings, size_t row, size_t column) {
    const size_t count = rings[row].size();
    const auto at = [&](size_t r, size_t c) { return rings[std::min(r, rings.size() - 1)][c % count]; };
    // Adding the count before taking 1 keeps column 0 from going below zero, as size_t has no
    // negative values.
    const Vec around = at(row, column + 1) - at(row, column + count - 1);
    const Vec along = at(row + 1, column) - at(row > 0 ? row - 1 : 0, column);
    return {at(row, column), Vec::normal(around, along)};
}

} // namespace

void CModel::Block(Vec foot, Vec size, SPaint paint, float taper) {
    // A sixth of the smallest side, where 14 caps the bevel at about 2.33. A block of 76 by 42 by
    // 18 meets that cap, so its top edge starts to slope at 15.67. The foot's edge stays sharp.
    const float bevel = std::min({size.x() * taper, size.y() * taper, size.z(), 14.F}) / 6;
    const auto ring = [&](float z, float scale, float inset) {
        return CutRectangle(foot + Vec(0, 0, z), size.x() * scale / 2 - inset, size.y() * scale / 2 - inset, bevel);
    };
    Loft({ring(0, 1, 0), ring(size.z() - bevel, taper, 0), ring(size.z(), taper, bevel)}, ESkin::Faceted, paint);
}

void CModel::Rod(Vec from, Vec to, float fromRadius, float toRadius, SPaint paint) {
    // Both rings share one rotation, so their points line up and the skin does not twist.
    const QQuaternion aim = QQuaternion::rotationTo({0, 0, 1}, to - from);
    const auto ring = [&](Vec centre, float radius) {
        return Circle(centre, aim * Vec(radius, 0, 0), aim * Vec(0, radius, 0));
    };
    Loft({ring(from, fromRadius), ring(to, toRadius)}, ESkin::Smooth, paint);
}

void CModel::Drum(Vec foot, float radius, float height, SPaint paint, float taper) {
    Rod(foot, foot + Vec(0, 0, height), radius, radius * taper, paint);
}

void CModel::Ball(Vec centre, Vec radii, SPaint paint) {
    std::vector<Ring> rings;
    for (int i = 0; i <= BallBands; ++i) {
        // Running from 0.01 to 0.49 of a turn leaves a tiny ring at each pole. At 0 its points
        // would coincide, and neither the cap nor the smooth vertices there would have a normal.
        const Vec unit(OnEllipse({}, 1, 1, 0.01 + 0.48 * i / BallBands));
        rings.push_back(
            Circle(centre + radii * Vec(unit.x(), 0, 0), radii * Vec(0, unit.y(), 0), radii * Vec(0, 0, unit.y())));
    }
    Loft(rings, ESkin::Smooth, paint);
}

// From 4 to 0.8 over four joints, the radius goes 4, 2.93, 1.87, 0.8. The last joint gets no ball,
// and fewer than two joints build nothing.
void CModel::Limb(const std::vector<Vec>& joints, float fromRadius, float toRadius, SPaint paint) {
    const float step = (toRadius - fromRadius) / static_cast<float>(joints.size() - 1);
    float radius = fromRadius;
    for (size_t i = 1; i < joints.size(); ++i, radius += step) {
        Ball(joints[i - 1], radius * 1.15F, paint);
        Rod(joints[i - 1], joints[i], radius, radius + step, paint);
    }
}

// The polygon's second coordinate is the height, so it moves from y to z here.
void CModel::Slab(const QPolygonF& side, float y, float width, SPaint paint) {
    std::vector<Ring> rings(2);
    for (const QPointF corner : side) {
        const Vec flat(corner);
        rings[0].emplace_back(flat.x(), y - width / 2, flat.y());
        rings[1].emplace_back(flat.x(), y + width / 2, flat.y());
    }
    Loft(rings, ESkin::Faceted, paint);
}

// The thickness is added straight up, even when the outline slopes.
void CModel::Plate(const std::vector<Vec>& outline, float thickness, SPaint paint) {
    Ring top = outline;
    for (Vec& corner : top)
        corner[2] += thickness;
    Loft({outline, top}, ESkin::Faceted, paint);
}

// A point is scaled first, then pitched, turned and moved, the reverse of the calls below. Nested
// poses are relative to the outer one, and the saved frame is put back afterwards.
void CModel::At(const SPose& pose, const std::function<void()>& build) {
    const QMatrix4x4 outer = m_Frame;
    m_Frame.translate(pose.Place);
    m_Frame.rotate(pose.Turn, 0, 0, 1);
    m_Frame.rotate(pose.Pitch, 0, -1, 0);
    m_Frame.scale(pose.Scale);
    build();
    m_Frame = outer;
}

// The second flip undoes the first, so the frame ends as it began. The callback runs twice, so it
// should not change anything that the second run relies on.
void CModel::Paired(const std::function<void()>& build) {
    for (int side = 0; side < 2; ++side) {
        build();
        m_Frame.scale(1, -1, 1);
    }
}

void CModel::Loft(std::vector<Ring> rings, ESkin skin, SPaint paint) {
    // The paint has to go in first, because AddFan takes the last index as the part of its
    // triangles.
    m_Paints.push_back(paint);
    for (Ring& ring : rings)
        for (Vec& point : ring)
            point = m_Frame.map(point);

    AddFacet(rings.front());
    AddFacet(rings.back());
    const auto smooth = [&](size_t row, size_t column) { return SmoothVertex(rings, row, column); };
    for (size_t row = 1; row < rings.size(); ++row)
        for (size_t i = 0; i < rings[row].size(); ++i) {
            const size_t next = (i + 1) % rings[row].size();
            if (skin == ESkin::Smooth)
                AddFan({smooth(row - 1, i), smooth(row - 1, next), smooth(row, next), smooth(row, i)});
            else
                AddFacet({rings[row - 1][i], rings[row - 1][next], rings[row][next], rings[row][i]});
        }
}

// The first three corners set the normal for the whole facet, so they must not lie on one line.
void CModel::AddFacet(const Ring& corners) {
    const Vec normal = Vec::normal(corners[0], corners[1], corners[2]);
    std::vector<SVertex> vertices;
    for (const Vec corner : corners)
        vertices.push_back({corner, normal});
    AddFan(vertices);
}

// Fans out from the first corner, which fills the outline correctly if it is convex. Eight corners
// give six triangles.
void CModel::AddFan(const std::vector<SVertex>& corners) {
    for (size_t i = 2; i < corners.size(); ++i)
        m_Triangles.push_back({{corners[0], corners[i - 1], corners[i]}, static_cast<int>(m_Paints.size()) - 1});
}
