#include "edges/border.h"

#include <array>
#include <span>

namespace {

constexpr uint32_t Family = 21;
constexpr double Reach = 36;

// How strongly the hexes at these steps claim a point. A claim dies out just short of the next ring's corners.
double Claim(std::span<const QPointF> steps, QPointF point) {
    constexpr double radius = 290, toRegular = 1.155;
    double sum = 1e-9;
    for (const QPointF step : steps) {
        const QPointF offset = point - HexCentre - step;
        const double x = offset.x() / radius, y = offset.y() * toRegular / radius;
        const double weight = std::max(0.0, 1 - x * x - y * y);
        sum += weight * weight * weight * weight;
    }
    return sum;
}

double FromNearest(std::span<const QPointF> steps, QPointF point) {
    double distance = HexSize;
    for (const QPointF step : steps)
        distance = std::min(distance, -HexDepth(point - step));
    return distance;
}

} // namespace

CBorder::CBorder(int32_t sides, uint32_t variant)
    : m_Bays(4, Family, variant), m_Coves(9, Family, variant), m_Tufts(19, Family, variant),
      m_Specks(41, Family, variant) {
    for (const EHexDirection side : g_HexDirections)
        (sides & side ? m_Bordering : m_Others).push_back(StepTo(side));
}

double CBorder::FromRoundedOutline(QPointF point) const {
    constexpr double pixelsPerUnit = 33;
    constexpr std::array itself{QPointF()};
    return pixelsPerUnit * std::log((Claim(itself, point) + Claim(m_Others, point)) / Claim(m_Bordering, point));
}

double CBorder::Beyond(QPointF point) const {
    const double rounded = FromRoundedOutline(point) - Reach;
    if (rounded > 88)
        return rounded;
    // The neighbour's own tile fills its hex, so the line has to stay clear of it.
    return std::min(rounded + 13 * m_Bays(point) + 7 * m_Coves(point), FromNeighbours(point) * 3 - 12);
}

double CBorder::FromNeighbours(QPointF point) const {
    return FromNearest(m_Bordering, point);
}

double CBorder::FromOthers(QPointF point) const {
    return FromNearest(m_Others, point);
}
