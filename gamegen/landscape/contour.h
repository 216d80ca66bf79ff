// CContour: the line that a cliff or slope follows through its hex. It crosses each side squarely and in the middle,
// so whatever is drawn at a distance from it meets the same in the next hex.
#pragma once

#include "kit/shapes.h"
#include "mapview/tilegen/variants.h"

class CContour {
public:
    struct SPlace {
        double Share = 0; // of the way along: 0 and 1 on the hex's sides
        double Drop = 0;  // pixels from the line towards the low side
    };

    // Between its ends the line strays by up to `wander` pixels.
    CContour(const SSlopeShape& shape, CDice& dice, double wander);

    QPointF At(double share, double drop) const;
    SPlace Locate(QPointF point) const;
    // One pixel towards the low side.
    QPointF Downhill(double share) const { return At(share, 1) - At(share, 0); }
    double Span() const { return m_Radius * m_Sweep; }

private:
    double Stray(double share) const;

    // An arc, on a hex stretched until it is regular.
    QPointF m_Centre;
    double m_Radius = 0;
    double m_Middle = 0; // angles in radians
    double m_Sweep = 0;
    double m_Outwards = 1; // -1 if the low side is the inner one
    std::array<double, 2> m_Wander;
};
