// The limit on the maps that the editor makes.
#pragma once

#include <cstdint>

class QWidget;

constexpr int32_t MaxMapSide = 1000;

// Says which sizes are possible.
void ShowMapSizeRefusal(QWidget& owner);
