/*
 * Maps each kind of control to the function that makes it and the style tables that apply to it.
 * MakeControl first collects the styles that the element asks for, then makes the control, and
 * applies the window styles last.
 */
#include "htmlui/host/control_kinds.h"

#include "htmlui/host/native_controls.h"

#include <QWidget>

namespace {

struct SControlKind {
    QWidget* (*Make)(QWidget* parent, const SControlStyles& styles);
    StyleNames OwnStyles;
    StyleNames ListExStyles;
    uint32_t FixedStyles = 0;
};

// The value of the enumeration is the index, without a range check, so a new kind needs its row at
// the same position. A table left out is an empty span and gives no bits.
const SControlKind& RowOf(EControlKind kind) {
    // In the order of EControlKind.
    static const SControlKind rows[] = {
        {.Make = MakeRichEdit,
         .OwnStyles = EditStyleNames,
         .FixedStyles = EditStyle::MultiLine | EditStyle::WantReturn},
        {.Make = MakeHtmlView},
        {.Make = MakeDateTimePicker, .OwnStyles = DateTimeStyleNames},
        {.Make = MakeCalendar, .OwnStyles = MonthCalStyleNames},
        {.Make = MakeListView, .OwnStyles = ListViewStyleNames, .ListExStyles = ListViewExStyleNames},
        {.Make = MakeTreeView, .OwnStyles = TreeViewStyleNames},
    };
    return rows[static_cast<size_t>(kind)];
}

} // namespace

SControlStyles StylesOf(EControlKind kind, const CElement& element) {
    const SControlKind& row = RowOf(kind);
    // Attributes can add styles but not take fixed ones away: a rich edit with "readonly" has 0x4,
    // 0x1000 and 0x800 from the edit styles.
    const uint32_t asked =
        StylesFromAttributes(element, WindowStyleNames) | StylesFromAttributes(element, row.OwnStyles);
    return {.Style = WindowStyle::OfEveryControl | row.FixedStyles | asked,
            .ExStyle = StylesFromAttributes(element, WindowExStyleNames),
            .ListExStyle = StylesFromAttributes(element, row.ListExStyles),
            .Id = ControlIdFromAttribute(element),
            .AutoHeight = element.Attribute("autoheight").has_value()};
}

QWidget* MakeControl(EControlKind kind, QWidget& parent, const CElement& element) {
    const SControlStyles styles = StylesOf(kind, element);
    QWidget* control = RowOf(kind).Make(&parent, styles);
    ApplyWindowStyles(*control, styles);
    return control;
}
