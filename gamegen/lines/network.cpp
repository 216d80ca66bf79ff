/*
 * Shapes the lines through one hex as strands and tells how far a point lies from them. The
 * constructor picks the two exits that form the main course and lets the others end at its middle;
 * AddStrand turns each course into a polyline. Calling the network searches the strands in that
 * order and merges their distances into one outline with rounded corners. SCourse gives the curve
 * itself, for points on it or beside it.
 */
#include "lines/network.h"

#include <numbers>

namespace {

constexpr int Segments = 20;
constexpr double Fillet = 16;

double Dot(QPointF a, QPointF b) {
    return QPointF::dotProduct(a, b);
}

// The lesser distance, with the corner between two outlines rounded.
double Joined(double a, double b, double fillet) {
    // Outlines at equal distance sink by a quarter of the fillet: with both at 0 and a fillet of
    // 16 the result is -4. Once they differ by the fillet or more it is the plain minimum. The
    // fillet must be above zero.
    const double nearness = std::max(0.0, 1 - std::abs(a - b) / fillet);
    return std::min(a, b) - nearness * nearness * fillet / 4;
}

// Prefers the widest pair, then the one whose sides lie furthest apart, so lines of equal width
// run straight on. Needs at least two exits.
void MoveMainPairToFront(Exits& exits) {
    const auto rank = [](const SExit& a, const SExit& b) {
        return std::pair(a.HalfWidth + b.HalfWidth, Length(StepTo(a.Side) - StepTo(b.Side)));
    };
    std::pair<size_t, size_t> best{0, 1};
    for (size_t a = 0; a < exits.size(); ++a)
        for (size_t b = a + 1; b < exits.size(); ++b)
            if (rank(exits[a], exits[b]) > rank(exits[best.first], exits[best.second]))
                best = {a, b};
    std::swap(exits[0], exits[best.first]);
    std::swap(exits[1], exits[best.second]);
}

} // namespace

Exits ExitsThrough(int32_t sides, double halfWidth) {
    Exits exits;
    for (const EHexDirection side : SidesIn(sides))
        exits.push_back({side, halfWidth});
    return exits;
}

QPointF SCourse::At(double share) const {
    constexpr double pull = 0.52;
    const QPointF first = Along(From, HexCentre, pull), second = Along(To, HexCentre, pull);
    const QPointF middle = Along(first, second, share);
    // A cubic Bezier curve. Its control points lie towards the hex's centre, so it crosses each
    // side squarely.
    const QPointF onArc =
        Along(Along(Along(From, first, share), middle, share), Along(middle, Along(second, To, share), share), share);
    const double angle = std::numbers::pi * share;
    const QPointF across = QPointF(From.y() - To.y(), To.x() - From.x()) / HexSize;
    const double straightness = 1 - 0.7 * Ramp(0, 60, Length(Along(From, To, 0.5) - HexCentre)); // a bend swings less
    // Both sines are zero at either end, so the swing changes neither the place nor the direction
    // in which the course meets a side.
    return onArc + across * Meander * straightness * std::sin(angle) * std::sin(Swings * angle);
}

QPointF SCourse::Beside(double share, double offset) const {
    const QPointF ahead = At(share + 0.001) - At(share - 0.001);
    return At(share) + QPointF(-ahead.y(), ahead.x()) * offset / Length(ahead);
}

SCourse CourseThrough(int32_t twoSides) {
    const auto sides = SidesIn(twoSides);
    return {MiddleOf(sides[0]), MiddleOf(sides[1])};
}

CNetwork::CNetwork(Exits exits, double meander, int swings) {
    // The main course needs two ends, so a lone exit runs on to the opposite side at the same
    // width.
    if (exits.size() == 1)
        exits.push_back({Opposite(exits[0].Side), exits[0].HalfWidth});
    MoveMainPairToFront(exits);
    const SCourse main{MiddleOf(exits[0].Side), MiddleOf(exits[1].Side), meander, swings};
    AddStrand(main, exits[0].HalfWidth, exits[1].HalfWidth);
    for (size_t i = 2; i < exits.size(); ++i)
        AddStrand({MiddleOf(exits[i].Side), main.At(0.5), meander, swings}, exits[i].HalfWidth, exits[i].HalfWidth);
}

void CNetwork::AddStrand(const SCourse& course, double firstHalfWidth, double lastHalfWidth) {
    // Ends on the hex's side are carried beyond it, so the strand shows no rounded tip there.
    // Other ends are simply repeated, which keeps the course at points 1 to 21.
    const auto leadOut = [](QPointF end) { return HexDepth(end) < 1 ? Along(HexCentre, end, 1.3) : end; };
    QPolygonF points{leadOut(course.From)};
    for (int i = 0; i <= Segments; ++i)
        points << course.At(1.0 * i / Segments);
    points << leadOut(course.To);
    m_Strands.push_back({points, firstHalfWidth, lastHalfWidth});
}

// The exact search is confined to the segments around the nearest of a few milestones.
std::optional<CNetwork::SPlace> CNetwork::SStrand::Locate(QPointF point) const {
    constexpr qsizetype stride = 4;
    std::pair<double, qsizetype> milestone{HexSize * HexSize, 0};
    for (qsizetype i = 1; i < Points.size(); i += stride)
        if (const double square = Dot(point - Points[i], point - Points[i]); square < milestone.first)
            milestone = {square, i};
    const double reach = Range + std::max(FirstHalfWidth, LastHalfWidth) + 10;
    if (milestone.first > reach * reach)
        return std::nullopt;
    return Locate(point, std::max<qsizetype>(milestone.second - 3, 0),
                  std::min(milestone.second + 3, Points.size() - 1));
}

CNetwork::SPlace CNetwork::SStrand::Locate(QPointF point, qsizetype first, qsizetype last) const {
    double nearest = HexSize * HexSize, along = 0;
    for (qsizetype i = first + 1; i <= last; ++i) {
        const QPointF step = Points[i] - Points[i - 1], offset = point - Points[i - 1];
        // The tiny addend avoids dividing by zero on a segment whose ends coincide, as AddStrand
        // makes at a branch's tip.
        const double share = std::clamp(Dot(offset, step) / (Dot(step, step) + 1e-9), 0.0, 1.0);
        if (const double square = Dot(offset - step * share, offset - step * share); square < nearest) {
            nearest = square;
            // Segment 2 starts the course, so halfway along it gives 0.5, or 0.025 after dividing
            // by Segments. The lead-outs fall outside and are clamped to 0 or 1.
            along = static_cast<double>(i) - 2 + share;
        }
    }
    along = std::clamp(along / Segments, 0.0, 1.0);
    // Constant near both ends, so the width at a side is what the exit asks for.
    const double halfWidth = std::lerp(FirstHalfWidth, LastHalfWidth, Ramp(0.15, 0.85, along));
    return {std::sqrt(nearest) - halfWidth, std::sqrt(nearest), along, halfWidth};
}

CNetwork::SPlace CNetwork::operator()(QPointF point) const {
    SPlace place;
    for (const SStrand& strand : m_Strands) {
        const std::optional<SPlace> found = strand.Locate(point);
        if (!found)
            continue;
        const SPlace& other = *found;
        // None at the tip of a branch, where it would swell the far side of the main course.
        const double fillet = 0.1 + Fillet * Ramp(1, 0.85, other.Along);
        const double outside = Joined(place.Outside, other.Outside, fillet);
        // A point already inside an earlier strand keeps that strand's place, so the main course
        // wins over its branches and just the merged distance is updated.
        if (place.Outside > 0 && other.Outside < place.Outside)
            place = other;
        place.Outside = outside;
    }
    return place;
}
