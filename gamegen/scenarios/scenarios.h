// The sample game's scenarios.
#pragma once

#include "draft.h"

// A river valley between the sea and the ash plains, in the standard tile set.
CDraft ComposeHeronford();

// A raid under the roofs of a hive.
CDraft ComposeLowerKilns();
