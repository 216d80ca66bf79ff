// SStyle: how one element looks and is placed, after the cascade.
#pragma once

#include "htmlview/css/syntax.h"
#include "htmlview/css/values.h"

#include <QFont>
#include <QMargins>

#include <array>

enum class EDisplay { Inline, Block, Flex, None };
enum class EAlign { Start, Center, End, Stretch, SpaceBetween };

enum ESide { TopSide, RightSide, BottomSide, LeftSide };

template <typename T>
using Sides = std::array<T, 4>;

// What an element inherits.
struct STextStyle {
    QFont Font;
    QColor Color;
    EAlign TextAlign = EAlign::Start;
    bool Wraps = true;
    bool KeepsSpaces = false;
};

// The size along one axis, padding and border included.
struct SExtent {
    SLength Size;
    SLength Min;
    SLength Max;
};

struct SImageLayer {
    QUrl Image;
    SLength Left;
    SLength Top;
    bool Repeats = false;
    bool IsMirrored = false;
};

struct SStyle : STextStyle {
    EDisplay Display = EDisplay::Inline;
    bool Scrolls = false;

    SExtent Width;
    SExtent Height;
    Sides<std::optional<int>> Margin{0, 0, 0, 0}; // nothing for "auto"
    Sides<int> Padding{};
    double Grow = 0;
    bool Shrinks = true;
    bool GrowsFromZero = false;
    std::optional<EAlign> AlignSelf;

    bool IsColumn = false;
    int RowGap = 0;
    int ColumnGap = 0;
    EAlign Justify = EAlign::Start;
    EAlign AlignItems = EAlign::Stretch;
    EAlign VerticalAlign = EAlign::Start;

    QColor Background;
    Sides<int> BorderWidth{};
    Sides<QColor> BorderColor;
    int BorderRadius = 0;
    SImageLayer BackgroundLayer{.Repeats = true};
    SImageLayer ForegroundLayer;

    QStringList Behaviors;
};

// Properties that are not known are passed over.
void ApplyDeclarations(SStyle& style, const Declarations& declarations, const SStyle& parent, const QUrl& base);

QMargins ToMargins(const Sides<int>& sides);
Qt::Alignment ToHorizontalAlignment(EAlign align);
