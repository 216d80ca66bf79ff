// CBorder: the line up to which a neighbouring ground reaches into a hex.
//
// It rounds the corners of the hexes off and wanders. Near a side it depends only on the hexes that touch that side,
// so the tiles on both sides of it agree.
#pragma once

#include "kit/noise.h"
#include "kit/sides.h"

class CBorder {
public:
    CBorder(int32_t sides, uint32_t variant);

    // About how many pixels the point lies beyond the line; negative on the neighbour's ground.
    double Beyond(QPointF point) const;
    // Pixels to the nearest of the bordering hexes; negative inside one.
    double FromNeighbours(QPointF point) const;
    // The same for the other neighbours.
    double FromOthers(QPointF point) const;
    // Fine noise with which to fray the line, from about -1 to 1.
    double Fray(QPointF point) const { return 0.7 * m_Tufts(point) + 0.5 * m_Specks(point); }
    double Drift(QPointF point) const { return m_Coves(point); }

private:
    double FromRoundedOutline(QPointF point) const;

    std::vector<QPointF> m_Bordering; // steps to the hexes of the other ground
    std::vector<QPointF> m_Others;    // and to the remaining neighbours
    CNoise m_Bays, m_Coves, m_Tufts, m_Specks;
};
