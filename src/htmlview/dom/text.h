// The content of nodes as text.
#pragma once

#include "htmlview/dom/node.h"

QString ContentAsHtml(const CNode& node);

// The characters as they stand, with a line feed for each "br".
QString RawText(const CNode& node);

// The characters as a reader sees them: runs of white space are one blank, and none at the ends of a line.
QString ShownText(const NodeList& nodes);

// Markup for Qt's rich text, in which each link leads to its position in `links`.
QString RichText(const NodeList& nodes, NodeList& links);
