// Turns the bytes of a scenario file of any version into a scenario.
#pragma once

#include "scenario/scenario.h"

class CRandom;
class CStream;

// Throws CException, with the reason, for a file that is damaged or too new. Values that are merely odd are kept.
// The conversion of some older tiles draws from `random`.
CScenario ReadScenarioFile(CStream& file, int64_t size, CRandom& random);
