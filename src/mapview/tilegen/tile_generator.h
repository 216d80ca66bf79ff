// The tile generator: turns the painted terrain, features and elevation into tiles.
//
// It draws random numbers in a fixed order, so a map comes out the same on every system. Tiles that were placed by
// hand stay, and so do random variants from an earlier run.
#pragma once

#include "gamedata/tile_set.h"
#include "platform/random.h"
#include "scenario/scenario.h"

#include <QStringList>

struct SGenerationResult {
    bool Changed = false;
    QStringList MissingNames; // that a rule asked for in vain, each once
};

// With `onlyLayer`, no other tile layer is written.
SGenerationResult GenerateTiles(CScenario& scenario, const CTileSet& tileSet, CRandom& random,
                                std::optional<int32_t> onlyLayer = std::nullopt);
