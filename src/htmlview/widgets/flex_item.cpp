/*
 * Turns an element's style and its item's own size hints into the shares that a flex layout
 * distributes, and then puts the item into the rectangle it was given. Width comes first, because
 * wrapped content can tell its height only for a known width. Margins are added while measuring
 * and taken off again when placing, so the layout deals in outer sizes.
 */
#include "htmlview/widgets/flex_item.h"

#include "htmlview/widgets/widget_tree.h"

#include <QLayout>
#include <QWidget>

QMargins SFlexItem::Margins() const {
    Sides<int> sides{};
    std::ranges::transform(Style->Margin, sides.begin(), [](std::optional<int> margin) { return margin.value_or(0); });
    return ToMargins(sides);
}

QLayout* SFlexItem::InnerLayout() const {
    return Item->widget() ? Item->widget()->layout() : Item->layout();
}

// A control gets the size it is given, but a box is never made smaller than what it holds.
SShare SFlexItem::Styled(const SExtent& extent, SShare content, std::optional<int> room, int margins) const {
    const int floor = InnerLayout() && !Style->Scrolls ? content.Min : 0;
    const int most = extent.Max.Of(room).value_or(QWIDGETSIZE_MAX);
    int least = extent.Size.IsPercent() ? content.Min : extent.Size.Of(room).value_or(content.Min);
    // The minimum beats the maximum. With Size 200, Max 150 and Min 300, `least` goes from 200 to
    // 150 to 300, and the basis and the upper limit follow it to 300.
    least = std::max({std::min(least, most), floor, extent.Min.Of(room).value_or(0)});
    const int basis = std::max(least, std::min(extent.Size.Of(room).value_or(content.Basis), most));
    return {std::max(0, basis + margins), std::max(0, (Style->Shrinks ? least : basis) + margins),
            std::max(0, std::max(most, least) + margins), Style->Grow};
}

SShare SFlexItem::Width(std::optional<int> room) const {
    const SShare content{Item->sizeHint().width(), Item->minimumSize().width()};
    return Styled(Style->Width, content, room, Margins().left() + Margins().right());
}

SShare SFlexItem::Height(int width, std::optional<int> room) const {
    SShare content{Item->sizeHint().height(), Item->minimumSize().height()};
    if (Item->hasHeightForWidth()) {
        // `width` includes the margins, but the item wraps its content in what is left inside
        // them.
        const int inner = std::max(0, width - Margins().left() - Margins().right());
        content.Basis = Item->heightForWidth(inner);
        // A leaf widget whose height depends on its width has no smaller height to offer, so its
        // basis is also its minimum.
        content.Min = Item->layout()  ? Item->minimumHeightForWidth(inner)
                      : InnerLayout() ? LeastHeight(*InnerLayout(), inner)
                                      : content.Basis;
    }
    return Styled(Style->Height, content, room, Margins().top() + Margins().bottom());
}

bool SFlexItem::CanStretch(Qt::Orientation axis) const {
    if (axis == Qt::Horizontal)
        return Style->Width.Size.IsAuto();
    // A fixed vertical size policy marks a control that gains nothing from extra height, so it
    // keeps its own.
    const bool isOneLine = Item->widget() && Item->widget()->sizePolicy().verticalPolicy() == QSizePolicy::Fixed;
    return Style->Height.Size.IsAuto() && !isOneLine;
}

void SFlexItem::Place(const QRect& rect) const {
    // The widget is set directly, since a QWidgetItem would hold one with a fixed size policy to
    // its size hint.
    if (QWidget* widget = Item->widget())
        widget->setGeometry(rect - Margins());
    else
        Item->setGeometry(rect - Margins());
}
