/*
 * Gives each copy of a prop a round plot near the middle of the hex, then lets the plots push
 * apart and drift inwards for a fixed number of rounds. The plots' random places and sizes are
 * rolled before the settling, which uses no dice itself. Drawing goes by the foot's y, so nearer
 * props cover those behind.
 */
#include "kit/arrangement.h"

namespace {

constexpr int SettlingRounds = 80;
// Each round draws the props this much towards the middle, which would otherwise stay bare.
constexpr double Huddle = 0.008;
// Props rise above their feet, so the feet stand a little south of the middle.
constexpr QPointF Sag{0, 10};

struct SPlot {
    const SProp* Prop;
    QPointF Foot;
    double Radius;
};

void PushApart(SPlot& a, SPlot& b) {
    const QPointF apart = b.Foot - a.Foot;
    const double overlap = (a.Radius + b.Radius) / Length({apart.x(), apart.y() * 1.15}) - 1;
    if (overlap <= 0)
        return;
    // The smaller plot gives way more. With radii 20 and 30 and feet 40 apart along x, the overlap
    // is 0.25, and they move 6 and 4 to end 50 apart.
    const QPointF push = apart * overlap / (a.Radius + b.Radius);
    a.Foot -= push * b.Radius;
    b.Foot += push * a.Radius;
}

void PullInside(SPlot& plot) {
    plot.Foot = Along(plot.Foot, HexCentre, Huddle);
    // Dividing by the distance to the centre makes the step exactly `excess` pixels long.
    if (const double excess = plot.Radius * 0.95 - HexDepth(plot.Foot); excess > 0)
        plot.Foot = Along(plot.Foot, HexCentre, excess / Length(plot.Foot - HexCentre));
}

void Settle(std::vector<SPlot>& plots) {
    for (size_t i = 0; i < plots.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            PushApart(plots[i], plots[j]);
    std::ranges::for_each(plots, PullInside);
}

} // namespace

void Arrange(CCanvas& canvas, const std::vector<SProp>& props) {
    std::vector<SPlot> plots;
    for (const SProp& prop : props)
        for (int i = 0; i < prop.Count; ++i)
            plots.push_back({&prop, HexCentre + canvas.Dice.Offset(110 - prop.Radius, 110 - prop.Radius),
                             prop.Radius * canvas.Dice.Between(0.88, 1.1)});
    for (int round = 0; round < SettlingRounds; ++round)
        Settle(plots);
    std::ranges::stable_sort(plots, {}, [](const SPlot& plot) { return plot.Foot.y(); });
    for (const SPlot& plot : plots)
        plot.Prop->Draw(canvas, plot.Foot + Sag, plot.Radius);
}
