// Turns HTML into nodes. Any input gives a tree, and no tree is too deep to walk by recursion.
#pragma once

#include "htmlview/dom/node.h"

// The "html" element.
std::shared_ptr<CNode> ParseDocument(const QByteArray& utf8);

// What the markup means as the content of `parent`.
NodeList ParseContent(const QString& html, const CNode& parent);
