// FloodFill: changes a connected region of the map.
#pragma once

#include "scenario/scenario.h"

// Calls `paint(hex)` once for each hex that is linked to the start through hexes for which `belongs(hex)` holds. A hex
// is always tested before it is painted. True if any call of `paint` gave true.
template <class Belongs, class Paint>
bool FloodFill(CScenario& scenario, SHexCoord start, Belongs belongs, Paint paint) {
    std::vector<uint8_t> painted(scenario.Hexes.size());
    const auto isOpen = [&](SHexCoord hex) {
        return scenario.Contains(hex) && !painted[scenario.IndexOf(hex)] && belongs(scenario.GetHex(hex));
    };

    // Whole stretches of a row at a time, which is how the hexes lie in memory.
    bool changed = false;
    for (std::vector<SHexCoord> seeds{start}; !seeds.empty();) {
        SHexCoord hex = seeds.back();
        seeds.pop_back();
        if (!isOpen(hex))
            continue;
        while (isOpen(StepHex(hex, West)))
            --hex.X;
        const SHexCoord first = hex;
        for (; isOpen(hex); ++hex.X) {
            painted[scenario.IndexOf(hex)] = 1;
            changed |= paint(scenario.GetHex(hex));
        }

        // Of the hexes that touch the stretch from above and below, each open run needs one seed.
        for (const EHexDirection side : {NorthWest, SouthWest}) {
            bool inRun = false;
            for (SHexCoord next = StepHex(first, side); next.X <= StepHex(hex, side).X; ++next.X) {
                const bool wasInRun = std::exchange(inRun, isOpen(next));
                if (inRun && !wasInRun)
                    seeds.push_back(next);
            }
        }
    }
    return changed;
}
