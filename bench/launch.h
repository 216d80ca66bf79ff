// The launch benchmarks start this program again, as the editor or as an empty window.
#pragma once

// If the arguments ask for it, shows that window and ends the process once it is painted. Otherwise does nothing.
void ServeLaunch(int& argc, char** argv);
