// COptions: the options of a drop-down or a list, by position. -1 is the position of none.
#pragma once

#include "htmlview/dom/node.h"
#include "htmlview/element.h"

class COptions {
public:
    COptions() = default;
    explicit COptions(const CNode& control);

    int Count() const { return int(m_Nodes.size()); }
    CNode& operator[](int position) const { return *m_Nodes[position]; }
    bool Contains(int position) const { return position >= 0 && position < Count(); }

    HtmlValue ValueAt(int position) const;
    int Find(const HtmlValue& value) const;
    int Preselected() const;

private:
    NodeList m_Nodes;
};

bool IsOption(const CNode& node);
