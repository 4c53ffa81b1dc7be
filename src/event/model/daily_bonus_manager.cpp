/*
 * Holds the coin amounts on the cubes and the pay of the second pick, and derives the open pick
 * from these and the player's receive time. The amounts come either from a reply through Set or
 * from the tables through Reset.
 */
#include "event/model/daily_bonus_manager.h"

#include <algorithm>
#include <stdexcept>

#include "app/services/game_manager.h"
#include "data/asset_data_manager.h"
#include "data/shop_data.h"
#include "foundation/collections.h"
#include "slot/model/user_manager.h"

namespace orbit {

namespace {

// A level beyond every group belongs to the highest.
int GetGroup(int level) {
  auto groups = AssetDataManager::GetDatas<DailyBonusLevelData>();
  if (groups.empty()) throw std::runtime_error("The daily bonus has no groups");
  std::ranges::stable_sort(groups, {}, &DailyBonusLevelData::Level);
  // A group's Level is the highest it covers: with groups at 10, 20 and 30, level 10 gives the
  // first, 11 the second and 35 the last.
  const auto group = std::ranges::lower_bound(groups, level, {}, &DailyBonusLevelData::Level);
  return (group != groups.end() ? *group : groups.back())->Id;
}

}  // namespace

DailyBonusType DailyBonusManager::Type() const {
  if (UserManager::Instance().DailyBonusReceiveTime() == 0) return DailyBonusType::FREE;
  return m_Chance > 0 ? DailyBonusType::CHANCE : DailyBonusType::COMPLETE;
}

int64_t DailyBonusManager::Find(int index) const { return m_Coins ? orbit::Find(*m_Coins, index) : 0; }

void DailyBonusManager::Set(std::optional<CoinSet> list, int64_t coins) {
  m_Coins = std::move(list);
  m_Chance = coins;
}

void DailyBonusManager::Reset() {
  const int level = UserManager::Instance().Level();
  if (level < GameManager::GetContent(ContentUnlockType::DAILY_BONUS)) return;

  const auto isInGroup = [group = GetGroup(level)](const DailyBonusData& row) { return row.GroupId == group; };
  // Starts from an empty set, so a repeated Reset does not append to the old one.
  m_Coins.emplace();
  for (const auto& row : SortByOrder(AssetDataManager::GetDatas<DailyBonusData>(isInGroup))) {
    m_Coins->push_back(row->Coin);
  }
}

}  // namespace orbit
