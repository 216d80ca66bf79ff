/*
 * Lays a slope's contour through a hex as a circular arc between the middles of two sides, with
 * some random wander. The constructor works out the arc in a regular hex; At and Locate convert
 * between picture points and a share along the arc plus a drop away from the high ground. Only
 * they apply Squash, which fits the regular hex to the row step.
 */
#include "landscape/contour.h"

#include "kit/hex.h"

#include <numbers>

namespace {

using std::numbers::pi;

constexpr double Apothem = HexSize / 2.0;
constexpr double Squash = HexRowStep / (Apothem * std::numbers::sqrt3);
// A straight line is an arc too slight to see.
constexpr double LeastSweep = 1e-4;

QPointF Heading(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

std::vector<double> AnglesOf(int32_t sides) {
    std::vector<double> angles;
    for (const EHexDirection side : g_HexDirections)
        if (sides & side)
            angles.push_back((DirectionIndex(side) - DirectionIndex(East)) * pi / 3);
    return angles;
}

// A shape that names no high side is the tip of a spur.
QPointF HighGround(const SSlopeShape& shape) {
    QPointF sum;
    for (const double angle : AnglesOf(shape.High != NoDirection ? shape.High : shape.Need))
        sum += Heading(angle);
    return sum * Apothem / Length(sum);
}

} // namespace

CContour::CContour(const SSlopeShape& shape, CDice& dice, double wander)
    : m_Wander{dice.Between(-wander, wander), dice.Between(-wander, wander)} {
    // The shape must need at least two sides; the first two are the ends.
    const std::vector<double> ends = AnglesOf(shape.Need);
    const double apart = std::remainder(ends[1] - ends[0], 2 * pi);
    const double inside = ends[0] + apart / 2;
    // Sides 120 degrees apart give a sweep of 60 and a radius of 221.7 around a centre 256 away.
    // Opposite sides would give a sweep of 0 and a division by zero, hence the minimum.
    m_Sweep = std::max(pi - std::abs(apart), LeastSweep);
    m_Radius = Apothem / std::tan(m_Sweep / 2);
    m_Centre = Heading(inside) * std::hypot(m_Radius, Apothem);
    m_Middle = inside + pi;
    // Makes a positive drop lead away from the high ground, on whichever side of the arc that
    // lies.
    m_Outwards = Length(HighGround(shape) - m_Centre) < m_Radius ? 1 : -1;
}

double CContour::Stray(double share) const {
    const double angle = pi * std::clamp(share, 0.0, 1.0);
    // The squared sine is 0 and level at both ends, so the contour crosses each side at its middle
    // without a kink, whatever the dice gave.
    return std::pow(std::sin(angle), 2) * (m_Wander[0] + 1.5 * m_Wander[1] * std::cos(angle));
}

QPointF CContour::At(double share, double drop) const {
    const double reach = m_Radius + m_Outwards * (drop + Stray(share));
    const QPointF regular = m_Centre + Heading(m_Middle + (share - 0.5) * m_Sweep) * reach;
    return HexCentre + QPointF(regular.x(), regular.y() * Squash);
}

// Undoes At step by step. Wrapping the angle around the arc's middle keeps the share continuous;
// it leaves 0 to 1 beyond the ends.
CContour::SPlace CContour::Locate(QPointF point) const {
    const QPointF spoke = QPointF((point - HexCentre).x(), (point - HexCentre).y() / Squash) - m_Centre;
    const double share = 0.5 + std::remainder(std::atan2(spoke.y(), spoke.x()) - m_Middle, 2 * pi) / m_Sweep;
    return {share, (Length(spoke) - m_Radius) * m_Outwards - Stray(share)};
}
