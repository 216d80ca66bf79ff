/*
 * Measures and places items in a row or a column. Both measuring and placing first lay the items
 * out horizontally and then ask each for its height at the width it got. On the layout's own axis
 * the items share the room, with gaps between them; on the other axis each is sized and aligned
 * alone. Measured sizes are cached until invalidate() drops them, so whatever changes the items
 * must call it.
 */
#include "htmlview/widgets/flex_layout.h"

#include <QWidget>

#include <numeric>

namespace {

int Offset(EAlign align, int spare) {
    return align == EAlign::Center ? spare / 2 : align == EAlign::End ? spare : 0;
}

// Whether the margins before and after the item are "auto".
std::pair<bool, bool> AutoMargins(const SFlexItem& item, Qt::Orientation axis) {
    const auto& margin = item.Style->Margin;
    return axis == Qt::Horizontal ? std::pair(!margin[LeftSide], !margin[RightSide])
                                  : std::pair(!margin[TopSide], !margin[BottomSide]);
}

} // namespace

CFlexLayout::CFlexLayout(const SFlow& flow) : m_Flow(flow) {
    setContentsMargins(0, 0, 0, 0);
}

void CFlexLayout::Add(QWidget* widget, std::shared_ptr<const SStyle> style) {
    // The item owns only its QWidgetItem, not the widget. A null style becomes a default one, so
    // the code below can read Style without checking.
    m_Items.push_back({std::make_unique<QWidgetItem>(widget), style ? std::move(style) : std::make_shared<SStyle>()});
    invalidate();
}

void CFlexLayout::Add(CFlexLayout* layout) {
    // This makes the nested layout a QObject child, which is how invalidate() finds it; addItem()
    // then hands its ownership to m_Items.
    addChildLayout(layout);
    addItem(layout);
}

void CFlexLayout::addItem(QLayoutItem* item) {
    m_Items.push_back({std::unique_ptr<QLayoutItem>(item), std::make_shared<SStyle>()});
    invalidate();
}

QLayoutItem* CFlexLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? m_Items[index].Item.get() : nullptr;
}

QLayoutItem* CFlexLayout::takeAt(int index) {
    if (!itemAt(index))
        return nullptr;
    // Ownership passes to the caller, as QLayout requires, so the pointer must be released before
    // the entry is erased.
    QLayoutItem* item = m_Items[index].Item.release();
    m_Items.erase(m_Items.begin() + index);
    invalidate();
    return item;
}

void CFlexLayout::invalidate() {
    m_Width.reset();
    m_Heights.clear();
    // The totals here are computed from those of the nested layouts, so stale caches in the child
    // layouts would only bring the old sizes back.
    for (QObject* child : children())
        if (auto* nested = dynamic_cast<CFlexLayout*>(child)) {
            nested->m_Width.reset();
            nested->m_Heights.clear();
        }
    QLayout::invalidate();
}

// Hidden widgets and layouts with nothing to show are left out, so they take up no gap either. The
// pointers lead into m_Items and hold only until it changes.
CFlexLayout::Items CFlexLayout::ShownItems() const {
    Items shown;
    for (const SFlexItem& item : m_Items)
        if (!item.Item->isEmpty())
            shown.push_back(&item);
    return shown;
}

QSize CFlexLayout::sizeHint() const {
    return {Width().Basis, Height(Width().Basis).Basis};
}

QSize CFlexLayout::minimumSize() const {
    // The least height is taken at the preferred width, not at the least one, where wrapped text
    // would be at its tallest.
    return {Width().Min, Height(Width().Basis).Min};
}

SShare CFlexLayout::Width() const {
    if (!m_Width) {
        Shares shares;
        for (const SFlexItem* item : ShownItems())
            shares.push_back(item->Width({}));
        m_Width = Total(Qt::Horizontal, shares, contentsMargins().left() + contentsMargins().right());
    }
    return *m_Width;
}

SShare CFlexLayout::Height(int width) const {
    if (!m_Heights.contains(width)) {
        const QMargins margins = contentsMargins();
        const Items items = ShownItems();
        const std::vector<SSpan> columns = PlaceHorizontally(items, width - margins.left() - margins.right());
        Shares shares;
        for (size_t i = 0; i < items.size(); ++i)
            shares.push_back(items[i]->Height(columns[i].Size, {}));
        m_Heights.insert(width, Total(Qt::Vertical, shares, margins.top() + margins.bottom()));
    }
    return m_Heights[width];
}

// Adds sizes up along the layout's axis and takes the largest across it. A row with a gap of 10
// and bases 50, 30 and 20 sums to 130, less the last gap 120; in a column their width is 50. The
// sum is 64-bit and capped, so huge items cannot overflow it.
SShare CFlexLayout::Total(Qt::Orientation axis, const Shares& shares, int margins) const {
    const auto total = [&](int SShare::*size) {
        int64_t sum = 0;
        for (const SShare& share : shares)
            sum = axis == m_Flow.Axis ? sum + share.*size + m_Flow.Gap : std::max<int64_t>(sum, share.*size);
        const int lastGap = axis == m_Flow.Axis && !shares.empty() ? m_Flow.Gap : 0;
        return int(std::min<int64_t>(sum - lastGap + margins, QLAYOUTSIZE_MAX));
    };
    return {total(&SShare::Basis), total(&SShare::Min)};
}

void CFlexLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QRect room = rect - contentsMargins();
    const Items items = ShownItems();
    const std::vector<SSpan> columns = PlaceHorizontally(items, room.width());
    Shares heights;
    for (size_t i = 0; i < items.size(); ++i)
        heights.push_back(items[i]->Height(columns[i].Size, room.height()));
    const std::vector<SSpan> rows = Place(Qt::Vertical, items, heights, room.height());
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->Place({room.x() + columns[i].Start, room.y() + rows[i].Start, columns[i].Size, rows[i].Size});
}

// Used for measuring as well as placing, so that a height is worked out from the same widths the
// items will get.
std::vector<CFlexLayout::SSpan> CFlexLayout::PlaceHorizontally(const Items& items, int room) const {
    Shares widths;
    for (const SFlexItem* item : items)
        widths.push_back(item->Width(room));
    return Place(Qt::Horizontal, items, widths, room);
}

std::vector<CFlexLayout::SSpan> CFlexLayout::Place(Qt::Orientation axis, const Items& items, Shares shares,
                                                   int room) const {
    if (axis == m_Flow.Axis)
        return PlaceAlong(items, std::move(shares), room);
    std::vector<SSpan> spans;
    for (size_t i = 0; i < items.size(); ++i)
        spans.push_back(PlaceAcross(axis, *items[i], shares[i], room));
    return spans;
}

// Spare room goes to "auto" margins first, and only without them to Justify. Take room 300, gap 10
// and three items that Distribute() leaves at 60: net is 280 and spare 100. An "auto" margin
// before the third puts the items at 0, 70 and 240; SpaceBetween instead widens the gap to 60 and
// puts them at 0, 120 and 240.
std::vector<CFlexLayout::SSpan> CFlexLayout::PlaceAlong(const Items& items, Shares shares, int room) const {
    int autoMargins = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        // Such items share the room by their growth alone, whatever their content would prefer.
        shares[i].Basis = items[i]->Style->GrowsFromZero ? 0 : shares[i].Basis;
        const auto [before, after] = AutoMargins(*items[i], m_Flow.Axis);
        autoMargins += before + after;
    }
    const int gaps = std::max(0, int(items.size()) - 1);
    const int net = int(std::max<int64_t>(0, room - int64_t(gaps) * m_Flow.Gap));
    const std::vector<int> sizes = Distribute(shares, net);
    const int spare = int(std::max<int64_t>(0, net - std::reduce(sizes.begin(), sizes.end(), int64_t())));
    const int perMargin = autoMargins > 0 ? spare / autoMargins : 0;
    const int rest = autoMargins > 0 ? 0 : spare;
    // A single item has no gaps to widen; the check also avoids a division by zero.
    const int gap = m_Flow.Gap + (m_Flow.Justify == EAlign::SpaceBetween && gaps > 0 ? rest / gaps : 0);

    std::vector<SSpan> spans;
    int at = Offset(m_Flow.Justify, rest);
    for (size_t i = 0; i < items.size(); ++i) {
        const auto [before, after] = AutoMargins(*items[i], m_Flow.Axis);
        spans.push_back({at + before * perMargin, sizes[i]});
        // The cap keeps the position from building up towards an int overflow, item by item.
        at = std::min(at + sizes[i] + gap + (before + after) * perMargin, QWIDGETSIZE_MAX);
    }
    return spans;
}

CFlexLayout::SSpan CFlexLayout::PlaceAcross(Qt::Orientation axis, const SFlexItem& item, const SShare& share,
                                            int room) const {
    EAlign alignment = item.Style->AlignSelf.value_or(m_Flow.AlignItems);
    if (const auto [before, after] = AutoMargins(item, axis); before || after)
        alignment = !before ? EAlign::Start : after ? EAlign::Center : EAlign::End;
    const bool stretches = alignment == EAlign::Stretch && item.CanStretch(axis);
    if (alignment == EAlign::Stretch && !stretches && axis == Qt::Vertical && item.Style->Height.Size.IsAuto())
        alignment = EAlign::Center; // a one-line control beside something taller
    // The minimum wins even over the room. With room 100, a centred item with basis 40 gets size
    // 40 at offset 30; one with a minimum of 120 gets 120 at offset 0 and sticks out at the end.
    const int size = std::max(share.Min, std::min(room, stretches ? share.Max : share.Basis));
    return {Offset(alignment, std::max(0, room - size)), size};
}
