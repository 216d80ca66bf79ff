// The sample game's palette, and ways to light and mix it. Light is warm and comes from the upper left; shade is cool.
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

constexpr QColor Clear{0, 0, 0, 0};

namespace Colour {
constexpr QColor Sunlight{255, 246, 214};
constexpr QColor Shadow{30, 24, 42};
constexpr QColor Sand{208, 180, 128};
constexpr QColor Ash{126, 122, 122};
constexpr QColor Grass{128, 152, 84};
constexpr QColor Earth{140, 108, 74};
constexpr QColor Stone{156, 142, 126};
constexpr QColor Basalt{98, 84, 84};
constexpr QColor Concrete{178, 176, 164};
constexpr QColor Plaster{232, 220, 192};
constexpr QColor Steel{112, 128, 140};
constexpr QColor Rust{160, 92, 56};
constexpr QColor Brick{184, 86, 62};
constexpr QColor Wood{116, 82, 54};
constexpr QColor Soot{52, 46, 50};
constexpr QColor Leaf{72, 122, 62};
constexpr QColor Sea{54, 98, 132};
constexpr QColor Shallows{98, 156, 170};
constexpr QColor Ember{232, 96, 32};
constexpr QColor Gold{250, 200, 76};
} // namespace Colour

// These run for every pixel, mostly with a share of 0 or 1, and each look into a QColor is a call into Qt.
inline QColor Mix(const QColor& from, const QColor& to, double share) {
    if (share <= 0 || share >= 1)
        return share <= 0 ? from : to;
    const QRgb a = from.rgba(), b = to.rgba();
    const auto mix = [share](int first, int second) {
        return static_cast<int>(std::lround(first + (second - first) * share));
    };
    return {mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)), mix(qAlpha(a), qAlpha(b))};
}

inline QColor Faded(QColor colour, double opacity) {
    if (opacity < 1)
        colour.setAlpha(opacity > 0 ? qRound(colour.alpha() * opacity) : 0);
    return colour;
}

// One colour laid over another; both may be translucent.
inline QColor Over(const QColor& below, const QColor& above) {
    const int cover = above.alpha();
    if (cover == 0 || cover == 255)
        return cover == 0 ? below : above;
    const double alpha = cover + below.alpha() * (1 - cover / 255.0);
    QColor colour = Mix(below, above, cover / alpha);
    colour.setAlpha(qRound(alpha));
    return colour;
}

// The colour in light (up to 1) or in shade (down to -1).
inline QColor Lit(const QColor& colour, double light) {
    return Mix(colour, light > 0 ? Colour::Sunlight : Colour::Shadow, std::abs(light));
}

inline QColor Ink(const QColor& colour) {
    return Lit(colour, -0.7);
}

// 0 at `from`, 1 at `to`, and a smooth step between them.
inline double Ramp(double from, double to, double value) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// How much of a pixel lies inside an outline that is `outside` pixels away.
inline double Cover(double outside) {
    return Ramp(0.8, -0.8, outside);
}
