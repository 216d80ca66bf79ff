// Turns a scenario into the bytes of its file, in the current version.
#pragma once

#include "platform/safe_replace.h"

class CScenario;

void WriteScenarioFile(const CScenario& scenario, const ByteSink& file);
