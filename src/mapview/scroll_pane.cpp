/*
 * Sets up the scroll area and turns each vertical wheel event into one step, however far the wheel
 * turned.
 */
#include "mapview/scroll_pane.h"

#include <QScrollBar>
#include <QWheelEvent>

CScrollPane::CScrollPane(QWidget* parent) : QAbstractScrollArea(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Qt no longer clears the background, so a derived pane must paint all of the area it is asked
    // for.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void CScrollPane::ResetScrollBar(QScrollBar& bar, int last, int page, int line) {
    // With last 100 and page 30 the maximum is 71, which shows 71 to 100. If everything fits, it
    // is 0 and the bar is disabled.
    bar.setRange(0, std::max(last - std::max(page, 1) + 1, 0));
    bar.setPageStep(page);
    bar.setSingleStep(line);
    bar.setValue(0);
    bar.setEnabled(bar.maximum() > 0);
}

void CScrollPane::wheelEvent(QWheelEvent* event) {
    if (const int turn = event->angleDelta().y(); turn != 0)
        verticalScrollBar()->triggerAction(turn > 0 ? QScrollBar::SliderSingleStepSub
                                                    : QScrollBar::SliderSingleStepAdd);
}
