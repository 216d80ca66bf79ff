// The Qt controls that stand for an element, each with its own styles applied as far as Qt has a counterpart.
#pragma once

#include "htmlui/host/control_styles.h"

QWidget* MakeRichEdit(QWidget* parent, const SControlStyles& styles);
QWidget* MakeHtmlView(QWidget* parent, const SControlStyles& styles);
QWidget* MakeDateTimePicker(QWidget* parent, const SControlStyles& styles);
QWidget* MakeCalendar(QWidget* parent, const SControlStyles& styles);
QWidget* MakeListView(QWidget* parent, const SControlStyles& styles);
QWidget* MakeTreeView(QWidget* parent, const SControlStyles& styles);

// The styles that all kinds of control share. The control's id becomes its object name.
void ApplyWindowStyles(QWidget& control, const SControlStyles& styles);
