// The pointy-top hex of the sample game, in pixels of its box.
#pragma once

#include <QPolygonF>
#include <QRect>

#include <algorithm>
#include <cmath>

constexpr int HexSize = 256;
constexpr int HexRowStep = 192;
constexpr QPointF HexCentre{128, 128};

// The hex's box with a margin all round.
constexpr QRect HexBox(int margin = 0) {
    return {-margin, -margin, HexSize + 2 * margin, HexSize + 2 * margin};
}

// The corners clockwise from the top, pulled towards the centre by a scale below 1.
inline QPolygonF HexCorners(double scale = 1) {
    QPolygonF corners{{0, -128}, {128, -64}, {128, 64}, {0, 128}, {-128, 64}, {-128, -64}};
    for (QPointF& corner : corners)
        corner = HexCentre + corner * scale;
    return corners;
}

// How far a point lies inside the nearest side; negative outside.
inline double HexDepth(QPointF point) {
    const double x = std::abs(point.x() - HexCentre.x());
    const double y = std::abs(point.y() - HexCentre.y());
    return std::min(128 - x, (128 - y - x / 2) * 2 / std::sqrt(5.0));
}

// The same with the corners rounded off, for patches that must not give the grid away.
inline double RoundedDepth(QPointF point) {
    const QPointF spoke = point - HexCentre;
    return 130 - std::sqrt(QPointF::dotProduct(spoke, spoke));
}
