// CSideBar: shows the current layer's palette as a grid that scrolls by rows, and lets the designer pick an item.
#pragma once

#include "mapview/scroll_pane.h"

class CSideBar final : public CScrollPane {
public:
    explicit CSideBar(QWidget* parent = nullptr);

    // Lays the current layer's palette out afresh, from its first row.
    void SetLayer();

private:
    void resizeEvent(QResizeEvent*) override { SetLayer(); }
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    QRect CellOf(int item) const;
    void SelectItemAt(QPoint point);

    QSize m_ItemSize{1, 1};
    int m_Columns = 1;
};
