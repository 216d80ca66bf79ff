// Turns a scenario into the bytes of its file, in the current version.
#pragma once

#include "file/array_stream.h"

class CScenario;

// The file is what lies before the stream's position.
CRvArrayStream WriteScenarioFile(const CScenario& scenario);
