/*
 * Splits a length by repeated trial: IdealSizes shares it among the items not yet pinned,
 * PinToLimits fixes those that break a limit, and Distribute repeats this until none does, then
 * rounds.
 */
#include "htmlview/widgets/distribute.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using Pinned = std::vector<std::optional<int>>;

// The sizes if no limit but those already met applied.
std::vector<double> IdealSizes(const std::vector<SShare>& shares, const Pinned& pinned, int total) {
    double spare = total, growth = 0, bases = 0;
    for (size_t i = 0; i < shares.size(); ++i) {
        spare -= pinned[i].value_or(shares[i].Basis);
        growth += pinned[i] ? 0 : shares[i].Grow;
        bases += pinned[i] ? 0 : shares[i].Basis;
    }
    // Bases 30 and 50 in a total of 60 lack 20, taken 30 to 50: 22.5 and 37.5 remain. If all
    // weights are zero, the items keep their basis.
    const double weights = spare > 0 ? growth : bases;
    std::vector<double> sizes;
    for (size_t i = 0; i < shares.size(); ++i) {
        const double weight = spare > 0 ? shares[i].Grow : shares[i].Basis;
        sizes.push_back(pinned[i] ? *pinned[i] : shares[i].Basis + (weights > 0 ? spare * weight / weights : 0));
    }
    return sizes;
}

// False if every size is within its limits.
bool PinToLimits(const std::vector<SShare>& shares, const std::vector<double>& sizes, Pinned& pinned) {
    bool any = false;
    for (size_t i = 0; i < shares.size(); ++i) {
        if (pinned[i] || (sizes[i] >= shares[i].Min && sizes[i] <= shares[i].Max))
            continue;
        // Min wins over a smaller Max.
        pinned[i] = sizes[i] < shares[i].Min ? shares[i].Min : std::max(shares[i].Min, shares[i].Max);
        any = true;
    }
    return any;
}

} // namespace

std::vector<int> Distribute(const std::vector<SShare>& shares, int total) {
    Pinned pinned(shares.size());
    std::vector<double> sizes;
    // Each further round has pinned at least one more item, so the loop ends.
    do
        sizes = IdealSizes(shares, pinned, total);
    while (PinToLimits(shares, sizes, pinned));

    std::vector<int> rounded;
    double end = 0; // rounding the edges instead of the sizes loses no pixel
    for (const double size : sizes) {
        // For 22.5 and 37.5 the edges 0, 23 and 60 give 23 and 37; rounded singly, the sizes would
        // add up to 61.
        rounded.push_back(int(std::llround(end + size) - std::llround(end)));
        end += size;
    }
    return rounded;
}
