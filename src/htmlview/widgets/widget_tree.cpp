/*
 * Walks the widgets of a page to set their tab order and to make layouts react where Qt would wait
 * for the widgets to be shown. ChainWidget and ChainLayout call each other down the tree and share
 * `previous`, the last widget that takes focus.
 */
#include "htmlview/widgets/widget_tree.h"

#include <QCoreApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollArea>

namespace {

void ChainWidget(QWidget& widget, QWidget*& previous);

void ChainLayout(const QLayout& layout, QWidget*& previous) {
    // itemAt gives null past the last item, which ends the loop. Spacers are neither widget nor
    // layout and are passed over.
    for (int index = 0; QLayoutItem* item = layout.itemAt(index); ++index) {
        if (item->widget())
            ChainWidget(*item->widget(), previous);
        else if (item->layout())
            ChainLayout(*item->layout(), previous);
    }
}

void ChainWidget(QWidget& widget, QWidget*& previous) {
    if (widget.focusPolicy() != Qt::NoFocus) {
        if (previous)
            QWidget::setTabOrder(previous, &widget);
        previous = &widget;
    }
    // A scroll area is entered even if it takes focus itself. Any other widget that takes focus is
    // a single stop, and its inner layout is left alone.
    if (const auto* scroller = qobject_cast<QScrollArea*>(&widget))
        ChainWidget(*scroller->widget(), previous);
    else if (widget.layout() && widget.focusPolicy() == Qt::NoFocus)
        ChainLayout(*widget.layout(), previous);
}

// Qt holds back the resize events of widgets until they are shown.
void SendResizes(QWidget& widget) {
    // The parent's event comes first: it makes the layout place the children, whose sizes are then
    // right for their own events.
    QResizeEvent resize(widget.size(), widget.size());
    QCoreApplication::sendEvent(&widget, &resize);
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden() && !child->isWindow())
            SendResizes(*child);
}

} // namespace

void ChainFocus(QWidget& root) {
    QWidget* previous = nullptr;
    ChainWidget(root, previous);
}

void ForgetSizesAround(QWidget& widget) {
    for (QWidget* inner = &widget; !inner->isWindow(); inner = inner->parentWidget()) {
        inner->updateGeometry();
        if (QLayout* layout = inner->parentWidget()->layout())
            layout->invalidate();
    }
}

void SettleLayouts(QWidget& view) {
    if (view.isVisible())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    else
        SendResizes(*view.window());
}

int LeastHeight(const QLayout& layout, int width) {
    return layout.hasHeightForWidth() ? layout.totalMinimumHeightForWidth(width) : layout.totalMinimumSize().height();
}
