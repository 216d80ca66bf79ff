// SFlexItem: a widget or a nested layout, measured as its style asks. Sizes here include the margins.
#pragma once

#include "htmlview/css/style.h"
#include "htmlview/widgets/distribute.h"

#include <QLayoutItem>

#include <memory>

struct SFlexItem {
    std::unique_ptr<QLayoutItem> Item;
    std::shared_ptr<const SStyle> Style;

    // `room` is what percentages refer to, if it is known.
    SShare Width(std::optional<int> room) const;
    SShare Height(int width, std::optional<int> room) const;

    bool CanStretch(Qt::Orientation axis) const;
    void Place(const QRect& rect) const;

private:
    QMargins Margins() const;
    QLayout* InnerLayout() const;
    SShare Styled(const SExtent& extent, SShare content, std::optional<int> room, int margins) const;
};
