// CPatchMaker: reduces a hex's pictures so that laying them on the reduced map looks like reducing the finished map.
//
// Averaging alone leaves seams. Two hexes that each cover half of a reduced pixel would together cover three quarters
// of it, since blending takes the halves to overlap. Hexes are drawn in reading order, so a picture that reaches its
// hex's east or south edges is made stronger there, by just as much as the neighbour will later take away.
#pragma once

#include "mapview/canvas/hex_layout.h"
#include "mapview/canvas/patch.h"

// Whether a picture is taken to go on in the neighbouring hexes.
enum class EEdges { Joined, Separate };

struct SPatchPlacement {
    int Divisor = 1;
    QPoint Phase;  // of the hex box's corner within its reduced pixel
    QPoint Offset; // of the picture from the box's corner
    EEdges Edges = EEdges::Joined;

    bool operator==(const SPatchPlacement&) const = default;
};

class CPatchMaker {
public:
    explicit CPatchMaker(const SHexLayout& layout) : m_Layout(layout) {}

    // The patch is to be drawn at the reduced pixel that holds the box's corner. An `owner` keeps the picture's pixels
    // for the patch's use.
    CPatch Make(const QImage& picture, const SPatchPlacement& placement, const QImage& owner = {}) const;

private:
    struct SStretch {
        int First = 0;
        int End = 0;
    };

    std::array<SStretch, 2> LaterEdgesInRow(int y) const;
    void ReduceRow(const QImage& picture, const SPatchPlacement& placement, QPoint firstPixel, QRgb* out,
                   int width) const;

    SHexLayout m_Layout;
};

// Rounds down, also below zero.
constexpr int FloorDivide(int value, int divisor) {
    return (value >= 0 ? value : value - divisor + 1) / divisor;
}

constexpr QPoint FloorDivide(QPoint point, int divisor) {
    return {FloorDivide(point.x(), divisor), FloorDivide(point.y(), divisor)};
}
