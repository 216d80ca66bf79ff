// The factions' colours, and the flags and strength plates that bear them.
#pragma once

#include "kit/picture_list.h"

#include <QColor>

// The rows of the factions table.
enum class EFaction { Wardens, Tuk, Saltreach, Kiln, Wildlife };

QColor FactionColour(EFaction faction);

void AddHeraldry(CPictureList& pictures);
