/*
 * Looks a level up directly, and scans the whole table only when that finds no row.
 */
#include "slot/model/level_table.h"

#include <algorithm>

#include "data/asset_data_manager.h"

namespace orbit {

Row<LevelData> FindLevelData(int level) {
  if (auto row = AssetDataManager::GetData<LevelData>(level)) return row;

  const auto rows = AssetDataManager::GetDatas<LevelData>();
  const auto highest = std::ranges::max_element(rows, {}, &LevelData::Level);
  // With 200 as the highest row, level 250 gets row 200, while a gap at 150 gives null, as does an
  // empty table.
  return highest != rows.end() && level > (*highest)->Level ? *highest : nullptr;
}

}  // namespace orbit
