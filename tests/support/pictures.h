// Comparing pictures.
#pragma once

#include <QImage>

// Each block of `divisor` by `divisor` pixels averaged; blocks that the edge cuts are dropped.
QImage ReducedPicture(const QImage& picture, int divisor);

// In levels of the colour channel that differs most, over the area that both pictures cover.
struct SPictureDifference {
    SPictureDifference(const QImage& a, const QImage& b);

    double Mean = 0;
    int Worst = 0;
};
