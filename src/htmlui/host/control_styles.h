// SControlStyles: what the attributes of an element ask of the control that is made for it.
//
// An attribute counts by its name alone. The bits that change a control have constants here; the tables hold them all.
#pragma once

#include "htmlview/element.h"

#include <span>

struct SControlStyles {
    uint32_t Style = 0; // WindowStyle, with the control's own styles
    uint32_t ExStyle = 0;
    uint32_t ListExStyle = 0;
    int32_t Id = 0;
    bool AutoHeight = false;

    bool operator==(const SControlStyles&) const = default;
    bool Has(uint32_t bits) const { return (Style & bits) == bits; }
};

namespace WindowStyle {
constexpr uint32_t TabStop = 0x10000, HScroll = 0x100000, VScroll = 0x200000, Border = 0x800000;
constexpr uint32_t ClipChildren = 0x2000000, ClipSiblings = 0x4000000, Disabled = 0x8000000;
constexpr uint32_t Visible = 0x10000000, Child = 0x40000000;
constexpr uint32_t OfEveryControl = Child | Visible | ClipSiblings | ClipChildren | TabStop;
} // namespace WindowStyle

namespace WindowExStyle {
constexpr uint32_t ModalFrame = 0x1, AcceptFiles = 0x10, WindowEdge = 0x100, ClientEdge = 0x200, Right = 0x1000;
constexpr uint32_t RtlReading = 0x2000, StaticEdge = 0x20000, LayoutRtl = 0x400000;
} // namespace WindowExStyle

namespace EditStyle {
constexpr uint32_t Center = 0x1, Right = 0x2, MultiLine = 0x4, AutoHScroll = 0x80, ReadOnly = 0x800;
constexpr uint32_t WantReturn = 0x1000, DisableNoScroll = 0x2000, NoIme = 0x80000;
} // namespace EditStyle

namespace DateTimeStyle {
constexpr uint32_t UpDown = 0x1, ShowNone = 0x2, LongDate = 0x4, Time = 0x9, ShortDateCentury = 0xC;
} // namespace DateTimeStyle

namespace MonthCalStyle {
constexpr uint32_t WeekNumbers = 0x4;
} // namespace MonthCalStyle

namespace ListStyle {
constexpr uint32_t Icon = 0, Report = 1, SmallIcon = 2, List = 3, ViewMask = 3;
constexpr uint32_t SingleSelection = 0x4, SortAscending = 0x10, SortDescending = 0x20, NoLabelWrap = 0x80;
constexpr uint32_t AutoArrange = 0x100, EditLabels = 0x200, AlignLeft = 0x800, NoScroll = 0x2000;
constexpr uint32_t NoColumnHeader = 0x4000, NoSortHeader = 0x8000;
} // namespace ListStyle

namespace ListExStyle {
constexpr uint32_t GridLines = 0x1, HeaderDragDrop = 0x10, FullRowSelect = 0x20, SnapToGrid = 0x80000;
} // namespace ListExStyle

namespace TreeStyle {
constexpr uint32_t LinesAtRoot = 0x4, EditLabels = 0x8, DisableDragDrop = 0x10, FullRowSelect = 0x1000;
constexpr uint32_t NoScroll = 0x2000, NoHScroll = 0x8000;
} // namespace TreeStyle

struct SStyleName {
    uint32_t Value;
    const char* Name;
};

using StyleNames = std::span<const SStyleName>;

extern const StyleNames WindowStyleNames, WindowExStyleNames, EditStyleNames, DateTimeStyleNames, MonthCalStyleNames,
    ListViewStyleNames, ListViewExStyleNames, TreeViewStyleNames;

uint32_t StylesFromAttributes(const CElement& element, StyleNames table);
int32_t ControlIdFromAttribute(const CElement& element);
