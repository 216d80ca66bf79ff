// CNoise: a random field that repeats from hex to hex, so that whatever is painted with it meets its neighbours.
#pragma once

#include "kit/dice.h"

#include <functional>
#include <vector>

class CNoise {
public:
    // The cell of a crack or paving pattern that a point lies in.
    struct SCell {
        double Value = 0;  // -1 to 1
        double Border = 0; // pixels to the nearest other cell
        QPointF FromCentre;
    };

    // `cells` features span a hex. Fields of one `family` agree along the rim; `variant` changes the inside.
    CNoise(int cells, uint32_t family, uint32_t variant);

    // Smooth, from about -1 to 1.
    double operator()(QPointF point) const;
    SCell Cell(QPointF point) const;
    // Visits a place in each cell in and around the hex box, back to front. What is drawn there must not reach
    // further than half a cell.
    void ForEachPlace(const std::function<void(QPointF, CDice&)>& visit) const;

private:
    struct SNode {
        QPointF Jitter;
        double Value = 0;
        uint32_t Seed = 0;
    };

    QPointF ToGrid(QPointF point) const;
    QPointF FromGrid(int column, int row) const;
    bool IsClearOfRim(int column, int row) const;
    int Wrapped(int index) const;
    const SNode& Node(int column, int row) const;

    int m_Cells;
    std::vector<SNode> m_Nodes;
};
