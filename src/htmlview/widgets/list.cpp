// The list: its rows are "option" elements, or the rows of a table that have the role "option".
#include "htmlview/dom/text.h"
#include "htmlview/widgets/factory.h"
#include "htmlview/widgets/list_widget.h"
#include "htmlview/widgets/options.h"
#include "htmlview/widgets/table.h"

#include <QScrollBar>

namespace {

// A table row gives one column for each cell, and a plain option is itself the single column. The
// node must be owned by a shared_ptr already, or shared_from_this() throws.
NodeList ColumnsOf(CNode& row) {
    return row.Tag == u"tr" ? CellsOf(row) : NodeList{row.shared_from_this()};
}

QStringList TextsOf(const NodeList& cells) {
    QStringList texts;
    for (const auto& cell : cells)
        texts += ShownText(cell->Children);
    return texts;
}

QVariant ToBrush(const QColor& color) {
    // An empty QVariant leaves the choice of colour to the view, whereas a brush made from an
    // invalid colour would not.
    return color.isValid() ? QVariant(QBrush(color)) : QVariant();
}

// Reads its look from the page when it is drawn, so that filling and restyling cost next to nothing for each row.
class CRow : public QTreeWidgetItem {
public:
    explicit CRow(CNode& option) : m_Style(option.Style) {
        for (int column = 0; const auto& cell : ColumnsOf(option)) {
            setText(column++, ShownText(cell->Children));
            m_CellStyles.push_back(cell->Style);
        }
    }

    QVariant data(int column, int role) const override {
        // A row may have fewer cells than the list has columns; the columns beyond them take the
        // style of the row itself.
        const SStyle& style = size_t(column) < m_CellStyles.size() ? *m_CellStyles[column] : *m_Style;
        switch (role) {
        case Qt::ForegroundRole:
            return ToBrush(style.Color);
        case Qt::BackgroundRole:
            // A cell without a background lets that of its row show, as in a table.
            return ToBrush(style.Background.isValid() ? style.Background : m_Style->Background);
        case Qt::FontRole:
            return style.Font;
        case Qt::TextAlignmentRole:
            return int(ToHorizontalAlignment(style.TextAlign) | Qt::AlignVCenter);
        default:
            return QTreeWidgetItem::data(column, role);
        }
    }

private:
    std::shared_ptr<const SStyle> m_Style;
    std::vector<std::shared_ptr<const SStyle>> m_CellStyles;
};

// Keeps the tree's rows and m_Options in step: row n shows option n, so a position serves for
// both. Values are read from the options, not from the row texts.
class CList : public CPresenterOf<CListWidget> {
public:
    CList(CNode& node, QWidget* parent) : CPresenterOf(node, parent) {
        constexpr int MaxRows = 100;
        // A missing or malformed "size" reads as 0 and leaves the widget's default number of rows.
        if (const int rows = node.Attribute(u"size").toInt(); rows > 0)
            Control()->PreferredRows = std::min(rows, MaxRows);
        connect(Control(), &QTreeWidget::itemSelectionChanged, this, &CList::OnSelected);
    }

    // Rebuilds all rows and puts the scroll position back. The selection afterwards comes from the
    // "selected" attributes, not from what was selected before. The blocker keeps the rebuild from
    // being reported to the page as a choice of the user.
    void Fill() override {
        const QSignalBlocker quiet(Control());
        // Must be read before clear(), which resets the scroll bar.
        const int scrolled = Control()->verticalScrollBar()->value();
        m_Options = COptions(m_Node);
        QList<QTreeWidgetItem*> rows;
        for (int position = 0; position < m_Options.Count(); ++position)
            rows += new CRow(m_Options[position]);
        // Deletes the old rows. The new ones belong to nobody until addTopLevelItems() takes them
        // over.
        Control()->clear();
        SetColumns();
        Control()->addTopLevelItems(rows);
        if (scrolled > 0) {
            // The tree lays its rows out later by itself; without doing it now, the scroll bar
            // would still have its old range and cut the value down.
            Control()->doItemsLayout();
            Control()->verticalScrollBar()->setValue(scrolled);
        }
        Select(m_Options.Preselected());
    }

    HtmlValue Value() const override { return m_Options.ValueAt(Selected()); }
    void SetValue(const HtmlValue& value) override { Select(m_Options.Find(value)); }

private:
    // The first row that is no option is the header; the widths are its own, or else those of the first option.
    void SetColumns() {
        const NodeList headers =
            m_Node.Descendants([](const CNode& node) { return node.Tag == u"tr" && !IsOption(node); });
        const NodeList titles = headers.empty() ? NodeList() : CellsOf(*headers.front());
        std::vector<SLength> widths;
        // The options are consulted only if there are no titles, so m_Options must be filled
        // before this runs.
        for (const auto& cell : titles.empty() && m_Options.Count() > 0 ? ColumnsOf(m_Options[0]) : titles)
            widths.push_back(cell->Style->Width.Size);
        // A list with neither a header nor options still needs one column.
        widths.resize(std::max<size_t>(widths.size(), 1));
        Control()->SetColumns(widths, TextsOf(titles));
        Control()->setWordWrap(m_Options.Count() > 0 && m_Options[0].Style->Wraps);
    }

    // A selected row yields an index for each of its columns, all with the same row, so the first
    // is enough. The -1 for no selection is a position that COptions accepts as none.
    int Selected() const {
        const QModelIndexList rows = Control()->selectionModel()->selectedIndexes();
        return rows.isEmpty() ? -1 : rows.front().row();
    }

    void Select(int position) {
        // Selecting from code sends no event to the page. Only the tree's signals are blocked, not
        // those of its selection model, so the view still repaints.
        const QSignalBlocker quiet(Control());
        if (position < 0)
            Control()->selectionModel()->clear();
        else
            Control()->setCurrentItem(Control()->topLevelItem(position), 0,
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    void OnSelected() {
        // Losing the selection sends nothing. Send() stays the last step, because the handlers may
        // remove this presenter.
        if (m_Options.Contains(Selected()))
            Send(EPageEvent::SelectionChanged, m_Node, &m_Options[Selected()]);
    }

    COptions m_Options;
};

} // namespace

std::unique_ptr<CPresenter> MakeList(CNode& node, QWidget* parent) {
    return Make<CList>(node, parent);
}
