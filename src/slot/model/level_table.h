// Finds the level table's row for a player level.
#pragma once

#include <memory>

#include "data/core_data.h"

namespace orbit {

// A level beyond the table gets the highest row; any other level without a row gets none.
Row<LevelData> FindLevelData(int level);

}  // namespace orbit
