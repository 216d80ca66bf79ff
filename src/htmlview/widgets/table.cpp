/*
 * Turns a table node into a QGridLayout of its cells' widgets. Arrange goes through the rows in
 * document order, and AddRow places each cell and notes in a shared column list what the cell says
 * about its width. StretchColumns needs that list complete, so it runs after the last row. RowsOf
 * and CellsOf decide which nodes count as rows and cells.
 */
#include "htmlview/widgets/table.h"

#include "htmlview/widgets/box.h"
#include "htmlview/widgets/factory.h"

#include <QGridLayout>

namespace {

constexpr int MaxSpan = 64;

struct SColumn {
    SLength Width;
    double Grow = 0;
};

// Percentages first; what they leave goes to the columns that ask to grow or, failing those, to the last free one.
void StretchColumns(QGridLayout& grid, std::vector<SColumn> columns) {
    double rest = 100, growth = 0;
    for (const SColumn& column : columns) {
        rest -= column.Width.IsPercent() ? column.Width.Amount : 0;
        growth += column.Grow;
    }
    const auto lastFree =
        std::find_if(columns.rbegin(), columns.rend(), [](auto& each) { return each.Width.IsAuto(); });
    if (growth == 0) {
        // With widths of 30 %, auto and auto and no growth, the last auto column gets Grow 1, so
        // the stretches are 30, 0 and 70. If no column is free, an extra empty one takes the rest.
        growth = 1;
        (lastFree != columns.rend() ? *lastFree : columns.emplace_back()).Grow = 1;
    }
    for (int index = 0; const SColumn& column : columns) {
        const double percent = column.Width.IsPercent() ? column.Width.Amount : rest * column.Grow / growth;
        grid.setColumnMinimumWidth(index, std::max(0, column.Width.Pixels()));
        // Percentages above 100 in total make `rest` negative, and growing columns then get no
        // stretch.
        if (percent > 0)
            grid.setColumnStretch(index, qRound(percent));
        ++index;
    }
}

class CTable : public CBox {
public:
    using CBox::CBox;

private:
    QLayout* Arrange() override {
        auto* grid = new QGridLayout(m_Content);
        grid->setVerticalSpacing(Style().RowGap);
        grid->setHorizontalSpacing(Style().ColumnGap);
        std::vector<SColumn> columns;
        int rows = 0;
        for (const auto& row : RowsOf(m_Node))
            AddRow(*grid, *row, rows++, columns);
        StretchColumns(*grid, columns);
        // The empty row below the last one takes the spare height, so the real rows are not pulled
        // apart.
        grid->setRowStretch(rows, 1);
        return grid;
    }

    void AddRow(QGridLayout& grid, const CNode& row, int index, std::vector<SColumn>& columns) {
        int column = 0;
        for (const auto& cell : CellsOf(row)) {
            // A missing or unreadable colspan reads as 0 and becomes 1.
            const int span = std::clamp(cell->Attribute(u"colspan").toInt(), 1, MaxSpan);
            cell->IsCollapsed = row.Style->Display == EDisplay::None;
            grid.addItem(new QWidgetItem(Present(*cell, m_Content)), index, column, 1, span);
            cell->Presenter->UpdateVisibility();
            columns.resize(std::max(columns.size(), size_t(column + span)));
            // The first single-column cell that states a width or growth decides for its column. A
            // cell that spans several says nothing about any one of them.
            if (span == 1 && columns[column].Width.IsAuto() && columns[column].Grow == 0)
                columns[column] = {cell->Style->Width.Size, cell->Style->Grow};
            column += span;
        }
    }
};

} // namespace

// Recurses into row groups but not into cells. A "tfoot" written first keeps its rows first.
NodeList RowsOf(const CNode& table) {
    NodeList rows;
    for (const auto& child : table.Children) {
        if (child->Tag == u"tr")
            rows.push_back(child);
        else if (child->Tag == u"thead" || child->Tag == u"tbody" || child->Tag == u"tfoot")
            std::ranges::copy(RowsOf(*child), std::back_inserter(rows));
    }
    return rows;
}

NodeList CellsOf(const CNode& row) {
    NodeList cells;
    std::ranges::copy_if(row.Children, std::back_inserter(cells),
                         [](const auto& child) { return child->Tag == u"td" || child->Tag == u"th"; });
    return cells;
}

std::unique_ptr<CPresenter> MakeTable(CNode& node, QWidget* parent) {
    return Make<CTable>(node, parent);
}
