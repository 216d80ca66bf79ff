/*
 * Translates attribute names of an element into style bits by means of one table for each group of
 * styles. The lookup combines the values of all rows whose name the element has. Several tables
 * are searched for the same element, so one attribute can count in more than one of them: "right"
 * on a rich edit sets 0x1000 in the extended style and 0x2 in the style.
 */
#include "htmlui/host/control_styles.h"

#include "platform/text_format.h"

namespace {

// Values may overlap. "caption" is 0xC00000, which includes Border (0x800000) and the bit of
// "dlgframe" (0x400000), so Has(Border) holds for it too. "group" and "minimizebox" share a bit,
// as do "tabstop" and "maximizebox". A row with 0 adds nothing.
constexpr SStyleName WindowRows[] = {
    {0, "OVERLAPPED"},
    {0x80000000, "POPUP"},
    {WindowStyle::Child, "CHILD"},
    {WindowStyle::Visible, "VISIBLE"},
    {WindowStyle::Disabled, "DISABLED"},
    {WindowStyle::ClipSiblings, "CLIPSIBLINGS"},
    {WindowStyle::ClipChildren, "CLIPCHILDREN"},
    {0x20000000, "MINIMIZE"},
    {0x1000000, "MAXIMIZE"},
    {0xC00000, "CAPTION"},
    {WindowStyle::Border, "BORDER"},
    {0x400000, "DLGFRAME"},
    {WindowStyle::VScroll, "VSCROLL"},
    {WindowStyle::HScroll, "HSCROLL"},
    {0x80000, "SYSMENU"},
    {0x40000, "THICKFRAME"},
    {0x20000, "GROUP"},
    {WindowStyle::TabStop, "TABSTOP"},
    {0x20000, "MINIMIZEBOX"},
    {0x10000, "MAXIMIZEBOX"},
};

// The rows with 0 name defaults and cannot cancel their opposites: "left" together with "right"
// still gives Right.
constexpr SStyleName WindowExRows[] = {
    {WindowExStyle::ModalFrame, "DLGMODALFRAME"},
    {0x4, "NOPARENTNOTIFY"},
    {0x8, "TOPMOST"},
    {WindowExStyle::AcceptFiles, "ACCEPTFILES"},
    {0x20, "TRANSPARENT"},
    {0x40, "MDICHILD"},
    {0x80, "TOOLWINDOW"},
    {WindowExStyle::WindowEdge, "WINDOWEDGE"},
    {WindowExStyle::ClientEdge, "CLIENTEDGE"},
    {0x400, "CONTEXTHELP"},
    {WindowExStyle::Right, "RIGHT"},
    {0, "LEFT"},
    {WindowExStyle::RtlReading, "RTLREADING"},
    {0, "LTRREADING"},
    {0x4000, "LEFTSCROLLBAR"},
    {0, "RIGHTSCROLLBAR"},
    {0x10000, "CONTROLPARENT"},
    {WindowExStyle::StaticEdge, "STATICEDGE"},
    {0x40000, "APPWINDOW"},
    {0x80000, "LAYERED"},
    {0x100000, "NOINHERITLAYOUT"},
    {WindowExStyle::LayoutRtl, "LAYOUTRTL"},
    {0x8000000, "NOACTIVATE"},
    {0x2000000, "COMPOSITED"},
};

// "number" and "disablenoscroll" are the same bit, 0x2000, so code that tests DisableNoScroll sees
// either of them.
constexpr SStyleName EditRows[] = {
    {0, "LEFT"},
    {EditStyle::Center, "CENTER"},
    {EditStyle::Right, "RIGHT"},
    {EditStyle::MultiLine, "MULTILINE"},
    {0x20, "PASSWORD"},
    {0x40, "AUTOVSCROLL"},
    {EditStyle::AutoHScroll, "AUTOHSCROLL"},
    {0x100, "NOHIDESEL"},
    {EditStyle::ReadOnly, "READONLY"},
    {EditStyle::WantReturn, "WANTRETURN"},
    {0x2000, "NUMBER"},
    {0x8000, "SAVESEL"},
    {0x4000, "SUNKEN"},
    {EditStyle::DisableNoScroll, "DISABLENOSCROLL"},
    {0x1000000, "SELECTIONBAR"},
    {0x8, "NOOLEDRAGDROP"},
    {0x400000, "VERTICAL"},
    {EditStyle::NoIme, "NOIME"},
    {0x40000, "SELFIME"},
};

// Time (0x9) contains UpDown (0x1), and ShortDateCentury (0xC) contains LongDate (0x4).
// Has(LongDate) is therefore true for the century format as well, and a choice between formats has
// to test the larger value first.
constexpr SStyleName DateTimeRows[] = {
    {DateTimeStyle::UpDown, "UPDOWN"},
    {DateTimeStyle::ShowNone, "SHOWNONE"},
    {0, "SHORTDATEFORMAT"},
    {DateTimeStyle::LongDate, "LONGDATEFORMAT"},
    {DateTimeStyle::ShortDateCentury, "SHORTDATECENTURYFORMAT"},
    {DateTimeStyle::Time, "TIMEFORMAT"},
    {0x10, "APPCANPARSE"},
    {0x20, "RIGHTALIGN"},
};

// Each row here is a bit of its own, so these names combine freely.
constexpr SStyleName MonthCalRows[] = {
    {0x1, "DAYSTATE"},      {0x2, "MULTISELECT"}, {MonthCalStyle::WeekNumbers, "WEEKNUMBERS"},
    {0x8, "NOTODAYCIRCLE"}, {0x10, "NOTODAY"},
};

// The first four rows are numbers in the two bits of ViewMask, not flags. "report" with
// "smallicon" gives 1 | 2 = 3, which is List, and Has(Report) is true for List too, so mask the
// style and compare.
constexpr SStyleName ListViewRows[] = {
    {ListStyle::Icon, "ICON"},
    {ListStyle::Report, "REPORT"},
    {ListStyle::SmallIcon, "SMALLICON"},
    {ListStyle::List, "LIST"},
    {ListStyle::SingleSelection, "SINGLESEL"},
    {0x8, "SHOWSELALWAYS"},
    {ListStyle::SortAscending, "SORTASCENDING"},
    {ListStyle::SortDescending, "SORTDESCENDING"},
    {0x40, "SHAREIMAGELISTS"},
    {ListStyle::NoLabelWrap, "NOLABELWRAP"},
    {ListStyle::AutoArrange, "AUTOARRANGE"},
    {ListStyle::EditLabels, "EDITLABELS"},
    {0x1000, "OWNERDATA"},
    {ListStyle::NoScroll, "NOSCROLL"},
    {0, "ALIGNTOP"},
    {ListStyle::AlignLeft, "ALIGNLEFT"},
    {0x400, "OWNERDRAWFIXED"},
    {ListStyle::NoColumnHeader, "NOCOLUMNHEADER"},
    {ListStyle::NoSortHeader, "NOSORTHEADER"},
};

// These values reuse the numbers of the list styles, as 0x1 is both GridLines and Report, so they
// must stay in ListExStyle and never be merged into Style.
constexpr SStyleName ListViewExRows[] = {
    {ListExStyle::GridLines, "GRIDLINES"},
    {0x2, "SUBITEMIMAGES"},
    {0x4, "CHECKBOXES"},
    {0x8, "TRACKSELECT"},
    {ListExStyle::HeaderDragDrop, "HEADERDRAGDROP"},
    {ListExStyle::FullRowSelect, "FULLROWSELECT"},
    {0x40, "ONECLICKACTIVATE"},
    {0x80, "TWOCLICKACTIVATE"},
    {0x100, "FLATSB"},
    {0x200, "REGIONAL"},
    {0x400, "INFOTIP"},
    {0x800, "UNDERLINEHOT"},
    {0x1000, "UNDERLINECOLD"},
    {0x2000, "MULTIWORKAREAS"},
    {0x4000, "LABELTIP"},
    {0x8000, "BORDERSELECT"},
    {0x10000, "DOUBLEBUFFER"},
    {0x20000, "HIDELABELS"},
    {0x40000, "SINGLEROW"},
    {ListExStyle::SnapToGrid, "SNAPTOGRID"},
    {0x100000, "SIMPLESELECT"},
};

// Names recur with other values: "editlabels" is 0x8 here and 0x200 for a list view, which is why
// each kind has to be looked up in its own table.
constexpr SStyleName TreeViewRows[] = {
    {0x1, "HASBUTTONS"},
    {0x2, "HASLINES"},
    {TreeStyle::LinesAtRoot, "LINESATROOT"},
    {TreeStyle::EditLabels, "EDITLABELS"},
    {TreeStyle::DisableDragDrop, "DISABLEDRAGDROP"},
    {0x20, "SHOWSELALWAYS"},
    {0x40, "RTLREADING"},
    {0x80, "NOTOOLTIPS"},
    {0x100, "CHECKBOXES"},
    {0x200, "TRACKSELECT"},
    {0x400, "SINGLEEXPAND"},
    {0x800, "INFOTIP"},
    {TreeStyle::FullRowSelect, "FULLROWSELECT"},
    {TreeStyle::NoScroll, "NOSCROLL"},
    {0x4000, "NONEVENHEIGHT"},
    {TreeStyle::NoHScroll, "NOHSCROLL"},
};

} // namespace

// The extern declarations in the header give these constants external linkage; without that
// include, constexpr would keep them private to this file. As constants they are ready before any
// code runs.
constexpr StyleNames WindowStyleNames = WindowRows;
constexpr StyleNames WindowExStyleNames = WindowExRows;
constexpr StyleNames EditStyleNames = EditRows;
constexpr StyleNames DateTimeStyleNames = DateTimeRows;
constexpr StyleNames MonthCalStyleNames = MonthCalRows;
constexpr StyleNames ListViewStyleNames = ListViewRows;
constexpr StyleNames ListViewExStyleNames = ListViewExRows;
constexpr StyleNames TreeViewStyleNames = TreeViewRows;

// The rows are lowered before the comparison, so the match relies on attribute names that come in
// lower case. Values are not looked at: border="0" still sets Border. Unknown attributes are
// ignored, and an empty table gives 0.
uint32_t StylesFromAttributes(const CElement& element, StyleNames table) {
    const QStringList names = element.AttributeNames();
    uint32_t bits = 0;
    for (const SStyleName& row : table)
        if (names.contains(QString::fromLatin1(row.Name).toLower()))
            bits |= row.Value;
    return bits;
}

// The number comes from the same id by which a page finds the element.
int32_t ControlIdFromAttribute(const CElement& element) {
    return ParseLeadingInt(element.Id());
}
