/*
 * Turns an element's style flags into Qt widgets. Each Make function creates one widget under the
 * given parent, so Qt deletes it along with that parent, and then translates the flags of its own
 * kind. The helpers above them settle choices that Qt expresses as a single value, such as
 * alignment, format, sort order or frame; where several flags are set, the first test that matches
 * wins. No Make function calls ApplyWindowStyles, so whoever builds a control has to apply the
 * shared styles in a separate step. Nothing is remembered between calls.
 */
#include "htmlui/host/native_controls.h"

#include "htmlview/html_view.h"

#include <QAbstractTextDocumentLayout>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QListWidget>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtMath>

namespace {

// Right is tested first and so beats Center when both are set; left is what remains when neither
// is.
Qt::Alignment TextAlignment(const SControlStyles& styles) {
    if (styles.Has(EditStyle::Right))
        return Qt::AlignRight;
    return styles.Has(EditStyle::Center) ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Keeps the edit exactly as tall as its text. A document 40.2 high in a frame 1 wide gives 41 + 2
// = 43: rounding up keeps the last line from being cut, and the frame counts at top and bottom.
void FollowTextHeight(QTextEdit* edit) {
    const auto fit = [edit] {
        edit->setFixedHeight(qCeil(edit->document()->size().height()) + 2 * edit->frameWidth());
    };
    // The edit is the context object, so the connection ends with it. It follows the layout of the
    // present document; another document set later would need a connection of its own.
    QObject::connect(edit->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, edit, fit);
    // The signal tells only of later changes, so the first height is set by hand.
    fit();
}

QString DateTimeFormat(const SControlStyles& styles) {
    const QLocale locale;
    // Tested before the other formats, so it wins over them. The pattern takes a whole run of y at
    // once: "M/d/yy" becomes "M/d/yyyy", and a format that already has "yyyy" stays as it is.
    if (styles.Has(DateTimeStyle::ShortDateCentury))
        return locale.dateFormat(QLocale::ShortFormat).replace(QRegularExpression("y+"), "yyyy");
    if (styles.Has(DateTimeStyle::Time))
        return locale.timeFormat(QLocale::ShortFormat);
    return locale.dateFormat(styles.Has(DateTimeStyle::LongDate) ? QLocale::LongFormat : QLocale::ShortFormat);
}

void HideScrollBars(QAbstractScrollArea& area) {
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Editing must be switched off explicitly, because Qt's item views allow it by default. When
// allowed, it starts with a click on an item already selected or with the edit key, and only on
// items whose own flags permit it.
void AllowLabelEdits(QAbstractItemView& view, bool allowed) {
    view.setEditTriggers(allowed ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                 : QAbstractItemView::NoEditTriggers);
}

void SelectFullRows(QAbstractItemView& view, bool fullRows) {
    view.setSelectionBehavior(fullRows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

// No value means that the items stay in the order in which they are added.
std::optional<Qt::SortOrder> SortOrder(const SControlStyles& styles) {
    if (styles.Has(ListStyle::SortAscending))
        return Qt::AscendingOrder;
    return styles.Has(ListStyle::SortDescending) ? std::optional(Qt::DescendingOrder) : std::nullopt;
}

QAbstractItemView* MakeReport(QWidget* parent, const SControlStyles& styles) {
    auto* table = new QTableWidget(parent);
    table->setShowGrid(styles.ListExStyle & ListExStyle::GridLines);
    table->verticalHeader()->hide();
    if (const auto order = SortOrder(styles)) {
        // Enabling sorting sorts at once by the header's current column and order, so these are
        // set first. From then on an item put into column 0 can move its row immediately, which
        // matters to code that fills the table by row number.
        table->sortByColumn(0, *order);
        table->setSortingEnabled(true);
    }
    QHeaderView* header = table->horizontalHeader();
    header->setHidden(styles.Has(ListStyle::NoColumnHeader));
    header->setSectionsClickable(!styles.Has(ListStyle::NoSortHeader));
    header->setSectionsMovable(styles.ListExStyle & ListExStyle::HeaderDragDrop);
    return table;
}

QAbstractItemView* MakeIconList(QWidget* parent, const SControlStyles& styles) {
    const uint32_t view = styles.Style & ListStyle::ViewMask;
    // The plain list view always fills downwards and then starts a new column; the other views do
    // so only if aligned left, and otherwise fill row by row.
    const bool inColumns = view == ListStyle::List || styles.Has(ListStyle::AlignLeft);
    auto* list = new QListWidget(parent);
    list->setViewMode(view == ListStyle::Icon ? QListView::IconMode : QListView::ListMode);
    list->setFlow(inColumns ? QListView::TopToBottom : QListView::LeftToRight);
    // In list mode Qt would otherwise keep all items in one line.
    list->setWrapping(true);
    list->setWordWrap(!styles.Has(ListStyle::NoLabelWrap));
    // Adjust lays the items out again whenever the list is resized; Fixed leaves them where they
    // were first placed.
    list->setResizeMode(styles.Has(ListStyle::AutoArrange) ? QListView::Adjust : QListView::Fixed);
    if (styles.ListExStyle & ListExStyle::SnapToGrid)
        list->setMovement(QListView::Snap);
    if (const auto order = SortOrder(styles)) {
        // The list is still empty, so this only records the order that later insertions will
        // follow once sorting is enabled.
        list->sortItems(*order);
        list->setSortingEnabled(true);
    }
    return list;
}

// Nothing if the element asks for no edge, so that the control keeps its usual one.
std::optional<int> FrameStyle(const SControlStyles& styles) {
    // The edges exclude one another here: an element with both a client edge and a border gets the
    // sunken panel. Shape and shadow are combined in one int, as setFrameStyle expects.
    if (styles.ExStyle & WindowExStyle::ClientEdge)
        return int{QFrame::WinPanel} | QFrame::Sunken;
    if (styles.ExStyle & WindowExStyle::StaticEdge)
        return int{QFrame::Panel} | QFrame::Sunken;
    if (styles.ExStyle & (WindowExStyle::WindowEdge | WindowExStyle::ModalFrame))
        return int{QFrame::WinPanel} | QFrame::Raised;
    return styles.Has(WindowStyle::Border) ? std::optional(int{QFrame::Box} | QFrame::Plain) : std::nullopt;
}

} // namespace

QWidget* MakeRichEdit(QWidget* parent, const SControlStyles& styles) {
    auto* edit = new QTextEdit(parent);
    edit->setReadOnly(styles.Has(EditStyle::ReadOnly));
    edit->setAlignment(TextAlignment(styles));
    // Tab moves on to the next control instead of typing a tab character into the text.
    edit->setTabChangesFocus(true);
    // Without wrapping, a long line runs on and is reached by scrolling sideways.
    if (styles.Has(EditStyle::AutoHScroll) || styles.Has(WindowStyle::HScroll))
        edit->setLineWrapMode(QTextEdit::NoWrap);
    if (styles.Has(EditStyle::DisableNoScroll | WindowStyle::VScroll))
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (styles.Has(EditStyle::DisableNoScroll | WindowStyle::HScroll))
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (styles.Has(EditStyle::NoIme))
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    if (styles.AutoHeight)
        FollowTextHeight(edit);
    return edit;
}

QWidget* MakeHtmlView(QWidget* parent, const SControlStyles&) {
    return new CHtmlView(parent);
}

QWidget* MakeDateTimePicker(QWidget* parent, const SControlStyles& styles) {
    auto* picker = new QDateTimeEdit(QDateTime::currentDateTime(), parent);
    picker->setDisplayFormat(DateTimeFormat(styles));
    // With the up-down style the picker keeps its spin arrows; otherwise a drop-down calendar
    // replaces them.
    picker->setCalendarPopup(!styles.Has(DateTimeStyle::UpDown));
    if (styles.Has(DateTimeStyle::ShowNone))
        picker->setSpecialValueText(" "); // shown for the earliest date; an empty text would turn this off
    if (styles.ExStyle & WindowExStyle::Right)
        picker->setAlignment(Qt::AlignRight);
    return picker;
}

QWidget* MakeCalendar(QWidget* parent, const SControlStyles& styles) {
    auto* calendar = new QCalendarWidget(parent);
    // Qt shows week numbers by default, so their absence has to be set too.
    calendar->setVerticalHeaderFormat(styles.Has(MonthCalStyle::WeekNumbers) ? QCalendarWidget::ISOWeekNumbers
                                                                             : QCalendarWidget::NoVerticalHeader);
    return calendar;
}

QWidget* MakeListView(QWidget* parent, const SControlStyles& styles) {
    // The view is a value within the mask and not a flag of its own, so it is compared whole. Only
    // the report view has columns, hence the table; the others share one list widget.
    const bool isReport = (styles.Style & ListStyle::ViewMask) == ListStyle::Report;
    QAbstractItemView* view = isReport ? MakeReport(parent, styles) : MakeIconList(parent, styles);
    view->setSelectionMode(styles.Has(ListStyle::SingleSelection) ? QAbstractItemView::SingleSelection
                                                                  : QAbstractItemView::ExtendedSelection);
    SelectFullRows(*view, styles.ListExStyle & ListExStyle::FullRowSelect);
    AllowLabelEdits(*view, styles.Has(ListStyle::EditLabels));
    if (styles.Has(ListStyle::NoScroll))
        HideScrollBars(*view);
    return view;
}

QWidget* MakeTreeView(QWidget* parent, const SControlStyles& styles) {
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(styles.Has(TreeStyle::LinesAtRoot));
    // This governs only whether a drag can start in the tree, not whether the tree accepts drops.
    tree->setDragEnabled(!styles.Has(TreeStyle::DisableDragDrop));
    SelectFullRows(*tree, styles.Has(TreeStyle::FullRowSelect));
    AllowLabelEdits(*tree, styles.Has(TreeStyle::EditLabels));
    // This flag removes the horizontal bar alone, while NoScroll below removes both.
    if (styles.Has(TreeStyle::NoHScroll))
        tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (styles.Has(TreeStyle::NoScroll))
        HideScrollBars(*tree);
    return tree;
}

void ApplyWindowStyles(QWidget& control, const SControlStyles& styles) {
    control.setObjectName(QString::number(styles.Id));
    control.setDisabled(styles.Has(WindowStyle::Disabled));
    if (styles.ExStyle & WindowExStyle::AcceptFiles)
        control.setAcceptDrops(true);
    if (styles.ExStyle & (WindowExStyle::RtlReading | WindowExStyle::LayoutRtl))
        control.setLayoutDirection(Qt::RightToLeft);
    // Only controls derived from QFrame, such as the text edit, lists and trees, can take an edge.
    // The date picker and the calendar are not frames and are passed over.
    auto* frame = qobject_cast<QFrame*>(&control);
    if (const auto frameStyle = FrameStyle(styles); frame && frameStyle)
        frame->setFrameStyle(*frameStyle);
}
