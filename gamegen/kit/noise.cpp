/*
 * Fills a triangular grid with seeded random nodes and answers each query from the nodes around a
 * point. The grid wraps after m_Cells steps along either axis, which is exactly the way to a
 * neighbouring hex, so both hexes find the same nodes at their shared side. Queries convert
 * between pixels and grid steps and fetch nodes through Node, which does the wrapping.
 */
#include "kit/noise.h"

#include "kit/hex.h"
#include "kit/shapes.h"

#include <QtMath>

// The nodes form a triangular grid whose axes are the steps to the east and the south-east neighbour.

CNoise::CNoise(int cells, uint32_t family, uint32_t variant) : m_Cells(cells) {
    const double jitter = 0.33 * HexSize / cells;
    for (int i = 0; i < cells * cells; ++i) {
        // Nodes near the rim leave the variant out, so that all variants of a family fit together.
        const uint32_t own = IsClearOfRim(i % cells, i / cells) ? Scramble(variant) : 0;
        CDice dice(Scramble(family * 64 + cells) + own + i);
        m_Nodes.push_back({dice.Offset(jitter, jitter * 0.75), dice.Between(-1, 1), dice.Seed()});
    }
}

QPointF CNoise::ToGrid(QPointF point) const {
    const double row = point.y() * (1.0 / HexRowStep);
    return QPointF(point.x() / HexSize - row / 2, row) * m_Cells;
}

QPointF CNoise::FromGrid(int column, int row) const {
    return QPointF((column + row / 2.0) * HexSize, row * HexRowStep) / m_Cells;
}

// The deepest of four wrapped copies counts, as any of them may fall into this hex. With 4 cells
// the limit is 73.6: node (1, 2) at (128, 96) is 86 deep and passes, node (2, 2) is 57 deep and
// does not.
bool CNoise::IsClearOfRim(int column, int row) const {
    const auto depth = [&](int east, int south) {
        return HexDepth(FromGrid(column + east * m_Cells, row + south * m_Cells));
    };
    return std::max({depth(0, 0), depth(-1, 0), depth(0, 1), depth(-1, 1)}) > 1.15 * HexSize / m_Cells;
}

int CNoise::Wrapped(int index) const {
    while (index < 0)
        index += m_Cells;
    while (index >= m_Cells)
        index -= m_Cells;
    return index;
}

const CNoise::SNode& CNoise::Node(int column, int row) const {
    return m_Nodes[Wrapped(row) * m_Cells + Wrapped(column)];
}

// Only the corners of the triangle that the point lies in have any weight.
double CNoise::operator()(QPointF point) const {
    const QPointF grid = ToGrid(point);
    const int left = qFloor(grid.x()), top = qFloor(grid.y());
    const double steepness = m_Cells * 0.025;
    const auto share = [&](int column, int row) {
        const double u = grid.x() - column, v = grid.y() - row;
        // The weight reaches 0 at the height of a grid triangle, so a node has faded out before
        // the next triangle drops it.
        const double weight = std::max(0.0, 1 - (u * u + u * v + v * v) * (4.0 / 3));
        const SNode& node = Node(column, row);
        const double slope = (node.Jitter.x() * (u + v / 2) + node.Jitter.y() * v) * steepness;
        return weight * weight * weight * (node.Value * 0.8 + slope);
    };
    const int beyond = grid.x() - left + grid.y() - top > 1 ? 1 : 0;
    return share(left + 1, top) + share(left, top + 1) + share(left + beyond, top + beyond);
}

CNoise::SCell CNoise::Cell(QPointF point) const {
    const QPoint grid = ToGrid(point).toPoint();
    SCell cell;
    double nearest = HexSize;
    double second = HexSize;
    for (int i = 0; i < 9; ++i) {
        const QPoint at = grid + QPoint(i % 3 - 1, i / 3 - 1);
        const SNode& node = Node(at.x(), at.y());
        const QPointF offset = point - FromGrid(at.x(), at.y()) - node.Jitter;
        const double distance = Length(offset);
        // This must come before nearest changes: with 20 and 30 so far, a distance of 10 makes
        // them 10 and 20.
        second = std::min(second, std::max(nearest, distance));
        if (distance < nearest)
            cell = {node.Value, 0, offset};
        nearest = std::min(nearest, distance);
    }
    cell.Border = (second - nearest) / 2;
    return cell;
}

void CNoise::ForEachPlace(const std::function<void(QPointF, CDice&)>& visit) const {
    for (int row = -1; row <= m_Cells * HexSize / HexRowStep + 1; ++row) {
        for (int column = -row / 2 - 1; column <= m_Cells - row / 2 + 1; ++column) {
            // Dice from the node's own seed make its wrapped copies come out alike on both sides
            // of a rim.
            CDice dice(Node(column, row).Seed);
            visit(FromGrid(column, row) + Node(column, row).Jitter, dice);
        }
    }
}
