// Operations on the widgets of a page as a whole.
#pragma once

class QLayout;
class QWidget;

// Makes Tab visit the controls in the order of their layouts, which is that of the document.
void ChainFocus(QWidget& root);

// Qt passes a change of size outwards only while the widgets are visible.
void ForgetSizesAround(QWidget& widget);

// Gives every widget its place now, visible or not.
void SettleLayouts(QWidget& view);

// The least height, margins included, that the layout's widget needs at that width.
int LeastHeight(const QLayout& layout, int width);
