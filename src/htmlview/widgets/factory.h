// Decides what kind of widget shows an element.
#pragma once

#include "htmlview/widgets/presenter.h"

// The element's widget, made now if it has none yet.
QWidget* Present(CNode& node, QWidget* parent);

// An element that cannot be shown as a part of a text.
bool IsControl(const CNode& node);

// The options of a drop-down "select" are held by a "popup", which an HTML parser would drop.
void GiveDropDownItsPopup(const CNode& node, NodeList& content);

using PresenterMaker = std::unique_ptr<CPresenter>(CNode& node, QWidget* parent);

PresenterMaker MakeBox, MakeGroupBox, MakeTable, MakeImage, MakeTabs;
PresenterMaker MakeTextField, MakeNumberField, MakeTextArea;
PresenterMaker MakePushButton, MakeCheckBox, MakeRadioButton;
PresenterMaker MakeDropDown, MakeList;

template <typename TPresenter>
std::unique_ptr<CPresenter> Make(CNode& node, QWidget* parent) {
    return std::make_unique<TPresenter>(node, parent);
}
