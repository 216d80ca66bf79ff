#include "htmlview/widgets/list_widget.h"

#include "htmlview/widgets/distribute.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

constexpr int RowPadding = 4;

// A tree view measures its rows without telling them how wide their columns are.
class CWrappingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem sized = option;
        sized.rect = QRect(0, 0, static_cast<QTreeView*>(parent())->columnWidth(index.column()), 1);
        return QStyledItemDelegate::sizeHint(sized, index) + QSize(0, RowPadding);
    }
};

} // namespace

CListWidget::CListWidget(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
    setItemDelegate(new CWrappingDelegate(this));
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    connect(header(), &QHeaderView::sectionResized, this, [this] { scheduleDelayedItemsLayout(); });
}

void CListWidget::SetColumns(std::vector<SLength> widths, const QStringList& titles) {
    m_Widths = std::move(widths);
    setColumnCount(int(m_Widths.size()));
    setHeaderLabels(titles);
    setHeaderHidden(titles.isEmpty());
    FitColumns();
}

QSize CListWidget::sizeHint() const {
    return {QTreeWidget::sizeHint().width(), PreferredRows * (fontMetrics().height() + RowPadding) + 2 * frameWidth()};
}

void CListWidget::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    FitColumns();
}

// The item view's own handler would make the first row current without selecting it, and the Down key would then skip
// it; so it is passed over.
void CListWidget::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
    viewport()->update();
}

// No column is narrower than its title.
void CListWidget::FitColumns() {
    const int room = viewport()->width();
    const bool anyAuto = std::ranges::any_of(m_Widths, &SLength::IsAuto);
    std::vector<SShare> shares;
    for (int column = 0; const SLength& width : m_Widths) {
        const int basis = std::max(0, width.Of(room).value_or(0));
        shares.push_back(
            {.Basis = basis,
             .Min = std::max(header()->minimumSectionSize(), isHeaderHidden() ? 0 : header()->sectionSizeHint(column)),
             .Grow = anyAuto ? double(width.IsAuto()) : basis});
        ++column;
    }
    for (int column = 0; const int width : Distribute(shares, room))
        setColumnWidth(column++, width);
}
