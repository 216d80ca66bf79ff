// The rows and cells of a "table", whether it is shown as a grid or as a list.
#pragma once

#include "htmlview/dom/node.h"

// Not those of tables within it.
NodeList RowsOf(const CNode& table);
NodeList CellsOf(const CNode& row);
