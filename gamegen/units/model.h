// CModel: a miniature put together from simple parts. x points forwards, y to its left and z upwards.
#pragma once

#include <QColor>
#include <QMatrix4x4>
#include <QPolygonF>
#include <QVector3D>

#include <array>
#include <functional>
#include <vector>

using Vec = QVector3D;

struct SPaint {
    constexpr SPaint(const QColor& tint, bool glows = false) : Tint(tint), Glows(glows) {}

    QColor Tint;
    bool Glows;
};

// Where a group of parts goes. The angles are in degrees: to the left, and nose up.
struct SPose {
    Vec Place;
    float Scale = 1;
    float Turn = 0;
    float Pitch = 0;
};

struct SVertex {
    Vec Place;
    Vec Normal; // may point inwards
};

struct STriangle {
    std::array<SVertex, 3> Corners;
    int Part;
};

class CModel {
public:
    // A bevelled block that stands on `foot`; `taper` is the size of its top as a share of its bottom.
    void Block(Vec foot, Vec size, SPaint paint, float taper = 1);
    // A cylinder, or a cone when the radii differ.
    void Rod(Vec from, Vec to, float fromRadius, float toRadius, SPaint paint);
    void Rod(Vec from, Vec to, float radius, SPaint paint) { Rod(from, to, radius, radius, paint); }
    void Drum(Vec foot, float radius, float height, SPaint paint, float taper = 1);
    void Ball(Vec centre, Vec radii, SPaint paint);
    void Ball(Vec centre, float radius, SPaint paint) { Ball(centre, {radius, radius, radius}, paint); }
    // Rods with round joints that thin from the first radius to the second.
    void Limb(const std::vector<Vec>& joints, float fromRadius, float toRadius, SPaint paint);
    // A convex side view (x, z), given a width around `y`.
    void Slab(const QPolygonF& side, float y, float width, SPaint paint);
    // A convex outline, thickened upwards.
    void Plate(const std::vector<Vec>& outline, float thickness, SPaint paint);

    void At(const SPose& pose, const std::function<void()>& build);
    // Builds the parts, and then their mirror image on the other side.
    void Paired(const std::function<void()>& build);

    const std::vector<STriangle>& Triangles() const { return m_Triangles; }
    const SPaint& PaintOf(int part) const { return m_Paints[part]; }

private:
    using Ring = std::vector<Vec>;
    enum class ESkin { Faceted, Smooth };

    // Every part is a skin over rings of equally many points, closed at both ends.
    void Loft(std::vector<Ring> rings, ESkin skin, SPaint paint);
    void AddFacet(const Ring& corners);
    void AddFan(const std::vector<SVertex>& corners);

    QMatrix4x4 m_Frame;
    std::vector<STriangle> m_Triangles;
    std::vector<SPaint> m_Paints;
};
