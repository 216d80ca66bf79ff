// CNetwork: the courses of the rivers or roads in one hex. Each crosses a side at its middle, heading for the
// neighbour's centre, so that it carries on there without a kink.
#pragma once

#include "kit/sides.h"

#include <optional>

// A way out of the hex.
struct SExit {
    EHexDirection Side;
    double HalfWidth;
};

using Exits = std::vector<SExit>;

Exits ExitsThrough(int32_t sides, double halfWidth);

// The course from one side to another. It swings out by up to `meander` pixels on the way, `swings` times.
struct SCourse {
    QPointF From, To;
    double Meander = 0;
    int Swings = 2;

    QPointF At(double share) const;
    // The point that lies `offset` pixels to the right of it.
    QPointF Beside(double share, double offset) const;
    // A line across it that reaches this far to either side.
    QPainterPath Across(double share, double reach) const {
        return Polyline({Beside(share, -reach), Beside(share, reach)});
    }
};

SCourse CourseThrough(int32_t twoSides);

class CNetwork {
public:
    struct SPlace {
        double Outside = HexSize; // pixels beyond the bank or kerb; negative within
        double Across = HexSize;  // pixels from the middle line
        double Along = 0;         // 0 to 1
        double HalfWidth = 0;
    };

    // The widest and straightest pair of exits is the main course, and the others join it. A lone exit leads straight
    // across.
    explicit CNetwork(Exits exits, double meander = 0, int swings = 2);

    // Exact up to `Range` pixels outside.
    SPlace operator()(QPointF point) const;
    static constexpr double Range = 30;

private:
    struct SStrand {
        QPolygonF Points;
        double FirstHalfWidth, LastHalfWidth;

        // Nothing for a point that is out of range.
        std::optional<SPlace> Locate(QPointF point) const;
        SPlace Locate(QPointF point, qsizetype first, qsizetype last) const;
    };

    void AddStrand(const SCourse& course, double firstHalfWidth, double lastHalfWidth);

    std::vector<SStrand> m_Strands;
};
