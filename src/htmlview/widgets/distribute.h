// Shares a length among items that may grow or shrink.
#pragma once

#include <limits>
#include <vector>

struct SShare {
    int Basis = 0;
    int Min = 0;
    int Max = std::numeric_limits<int>::max();
    double Grow = 0;
};

// Spare room goes to the items by their growth; missing room is taken from them by their basis.
std::vector<int> Distribute(const std::vector<SShare>& shares, int total);
