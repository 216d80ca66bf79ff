// Miniatures of artillery, and of things that never move.
#pragma once

#include "units/miniature.h"

void BuildArtillery(CMiniature& m);
void BuildTrebuchet(CMiniature& m);
void BuildPillbox(CMiniature& m);
void BuildBeacon(CMiniature& m);
void BuildMinefield(CMiniature& m);
