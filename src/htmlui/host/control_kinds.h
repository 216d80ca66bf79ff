// The six kinds of control that the host can make for an element, and the one way in which all of them are made.
#pragma once

#include "htmlui/host/control_styles.h"

enum class EControlKind { RichEdit, HtmlView, DateTimePicker, Calendar, ListView, TreeView };

SControlStyles StylesOf(EControlKind kind, const CElement& element);

// The parent owns the control, and the view places it.
QWidget* MakeControl(EControlKind kind, QWidget& parent, const CElement& element);
