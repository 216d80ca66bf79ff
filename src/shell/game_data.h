// Loading the game at start-up.
#pragma once

// Loads every table and builds the edit layers. At the first failure it says why, on standard error and in a message
// box, and gives false.
bool LoadGameData();
