// The screen that edits a scenario as a whole: its header, sides, factions, outcomes and scripts.
#pragma once

class CScenario;

// True if the designer confirmed and the scenario is no longer as it was.
bool EditScenarioParams(CScenario& scenario);
