/*
 * Shrinks pictures by averaging blocks, and measures how far two pictures differ.
 */
#include "tests/support/pictures.h"

QImage ReducedPicture(const QImage& picture, int divisor) {
    const QSize size(picture.width() / divisor, picture.height() / divisor);
    // The copy cuts off incomplete blocks: with a divisor of 3, 10 by 7 pixels become 9 by 6, then
    // 3 by 2.
    return picture.copy({{0, 0}, size * divisor}).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

SPictureDifference::SPictureDifference(const QImage& a, const QImage& b) {
    const QSize size = a.size().boundedTo(b.size());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int difference =
                std::max({qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))});
            Worst = std::max(Worst, difference);
            // Dividing per pixel builds the mean on the way; without a common area both results
            // stay 0.
            Mean += static_cast<double>(difference) / size.width() / size.height();
        }
    }
}
