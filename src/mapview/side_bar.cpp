/*
 * Shows the current layer's palette as a grid of equal cells, and lets the mouse choose an item.
 * SetLayer works out the grid, on which painting and hit testing both rely, so it runs in the
 * constructor and again at each PaletteChanged. The scroll bar counts rows of cells, not pixels.
 */
#include "mapview/side_bar.h"

#include "mapview/edit_layer_list.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

CSideBar::CSideBar(QWidget* parent) : CScrollPane(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(&g_EditLayers, &CEditLayerList::PaletteChanged, this, &CSideBar::SetLayer);
    SetLayer();
}

void CSideBar::SetLayer() {
    const CEditLayer& layer = g_EditLayers.GetCurrentLayer();
    // At least one pixel each way, because the size is a divisor below and in SelectItemAt.
    m_ItemSize = layer.GetItemSize().expandedTo({1, 1});
    m_Columns = std::max(viewport()->width() / m_ItemSize.width(), 1);
    // Rounds up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (layer.GetItemCount() + m_Columns - 1) / m_Columns;
    ResetScrollBar(*verticalScrollBar(), rows - 1, viewport()->height() / m_ItemSize.height(), /*line=*/1);
    viewport()->update();
}

void CSideBar::paintEvent(QPaintEvent*) {
    const CEditLayer& layer = g_EditLayers.GetCurrentLayer();
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(viewport()->rect(), palette().base());

    const int selected = g_EditLayers.GetSelectedItem();
    const int first = verticalScrollBar()->value() * m_Columns;
    // Starts with the first row in view and stops at the first cell wholly below the viewport, so
    // a row cut off at the bottom is still drawn.
    for (int item = first; item < layer.GetItemCount() && CellOf(item).top() < viewport()->height(); ++item) {
        if (item == selected)
            painter.fillRect(CellOf(item), palette().highlight());
        painter.setPen(palette().color(item == selected ? QPalette::HighlightedText : QPalette::Text));
        layer.DrawItem(painter, CellOf(item), item);
    }
}

void CSideBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    // Letting go outside the pane withdraws the click.
    if (!viewport()->rect().contains(event->pos()))
        return;
    // The right button selects too, and does so before the menu opens, because a layer's menu may
    // act on the selected item, as the renaming of zones does.
    SelectItemAt(event->pos());
    if (event->button() == Qt::RightButton)
        g_EditLayers.GetCurrentLayer().OnItemContextMenu(this, event->globalPosition().toPoint());
}

QRect CSideBar::CellOf(int item) const {
    // Rows above the scroll position come out negative and so lie above the viewport.
    const int row = item / m_Columns - verticalScrollBar()->value();
    return {QPoint(item % m_Columns * m_ItemSize.width(), row * m_ItemSize.height()), m_ItemSize};
}

void CSideBar::SelectItemAt(QPoint point) {
    const int column = point.x() / m_ItemSize.width();
    // Scrolled down by 2 rows, a point in the second row shown and in column 1 of 3 gives (2 + 1)
    // * 3 + 1 = 10.
    const int item = (verticalScrollBar()->value() + point.y() / m_ItemSize.height()) * m_Columns + column;
    // Right of the last column the formula would yield an item of the next row, so that strip is
    // ruled out.
    if (column >= m_Columns || item >= g_EditLayers.GetCurrentLayer().GetItemCount() ||
        item == g_EditLayers.GetSelectedItem())
        return;
    g_EditLayers.SetSelectedItem(item);
    viewport()->update();
}
