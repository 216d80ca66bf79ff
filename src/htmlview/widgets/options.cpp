/*
 * Finds the options below a control and translates between their positions and values. An option's
 * value is its "value" attribute, or else its shown text, turned into a number where it reads as
 * one.
 */
#include "htmlview/widgets/options.h"

#include "htmlview/dom/text.h"
#include "htmlview/widgets/presenter.h"

bool IsOption(const CNode& node) {
    return node.Tag == u"option" || node.Attribute(u"role") == u"option";
}

COptions::COptions(const CNode& control) : m_Nodes(control.Descendants(IsOption)) {}

HtmlValue COptions::ValueAt(int position) const {
    if (!Contains(position))
        return {};
    const CNode& option = (*this)[position];
    return NumberOrText(option.Has(u"value") ? option.Attribute(u"value") : ShownText(option.Children));
}

int COptions::Find(const HtmlValue& value) const {
    if (std::holds_alternative<std::monostate>(value))
        return -1;
    // The value takes the same way through text as the options do, so the text "7" and the number
    // 7 both find value="7". Of duplicates, the first wins.
    const HtmlValue wanted = NumberOrText(ToText(value));
    for (int position = 0; position < Count(); ++position)
        if (ValueAt(position) == wanted)
            return position;
    return -1;
}

// If several options are marked, the first one counts.
int COptions::Preselected() const {
    const auto found = std::ranges::find_if(m_Nodes, [](const auto& option) { return option->Has(u"selected"); });
    return found == m_Nodes.end() ? -1 : int(found - m_Nodes.begin());
}
