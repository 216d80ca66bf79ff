// The limit on the maps that the editor makes.
#pragma once

#include <cstdint>

class QWidget;

constexpr int32_t MaxMapSide = 1000;

// Says which sizes are possible.
void ShowMapSizeRefusal(QWidget& owner);

// For a dialog that judges the size it was given: refuses it over the dialog unless it is possible.
bool AcceptMapSize(QWidget& dialog, bool possible);
