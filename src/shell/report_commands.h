// The commands that give the designer something to read: the two reports, written to the log folder, and the manual.
#pragma once

class QWidget;

// Rewrites the validation report without showing it. True if the scenario has no errors.
bool CheckScenario(QWidget& owner);

void OnValidateScenario(QWidget& owner);
void OnShowStatistics(QWidget& owner);
void OnHelpManual(QWidget& owner);
