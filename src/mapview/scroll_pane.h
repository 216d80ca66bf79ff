// CScrollPane: the base of the frame's two panes. Their scroll bars are always there, and the wheel moves one line.
#pragma once

#include <QAbstractScrollArea>

class CScrollPane : public QAbstractScrollArea {
protected:
    explicit CScrollPane(QWidget* parent);

    // Lets the bar reach positions 0 to `last` with a page of that size, and moves it to the start.
    static void ResetScrollBar(QScrollBar& bar, int last, int page, int line);

    void wheelEvent(QWheelEvent* event) override;

    // A double click counts once.
    void mouseDoubleClickEvent(QMouseEvent*) override {}
};
