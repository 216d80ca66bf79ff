// The kinds of value that style properties take.
#pragma once

#include <QColor>

#include <optional>

// Pixels, a percentage, or "auto".
struct SLength {
    enum class EUnit { Auto, Pixels, Percent };

    EUnit Unit = EUnit::Auto;
    double Amount = 0;

    bool IsAuto() const { return Unit == EUnit::Auto; }
    bool IsPercent() const { return Unit == EUnit::Percent; }

    // Nothing for "auto", and for a percentage of an unknown whole.
    std::optional<int> Of(std::optional<int> whole) const;
    int Pixels() const { return Of({}).value_or(0); }
};

// What is not understood is "auto".
SLength ParseLength(const QString& text, int fontPixels);

// What is not understood is an invalid colour.
QColor ParseColor(const QString& text);
