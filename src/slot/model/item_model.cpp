/*
 * Works out coin rewards. A plain reward pays its count; a formula pays its factor times its count
 * times a level's coin base. CoinItemModel does this once, on construction, so its amount stays
 * put when the player levels up later.
 */
#include "slot/model/item_model.h"

#include "app/services/locale_manager.h"
#include "foundation/convert_extensions.h"
#include "foundation/debug_x.h"
#include "slot/model/level_table.h"
#include "slot/model/user_manager.h"

namespace orbit {

namespace {

int64_t GetCoinAmountAtLevel(const IRewardable& rewardable, int level) {
  if (rewardable.RewardType != RewardType::COIN_FORMULA) return rewardable.RewardCount;

  if (level == 0) level = UserManager::Instance().Level();
  if (const auto row = FindLevelData(level)) return GetCoinAmount(rewardable, row->DefaultCoin);
  DebugX::LogError("A coin formula needs level {}, which the level table lacks", level);
  return 0;
}

}  // namespace

std::string ItemModel::Name() const { return LocaleManager::GetNumberString(m_Amount); }

CoinItemModel::CoinItemModel(const IRewardable& rewardable, int level)
    : m_Amount(GetCoinAmountAtLevel(rewardable, level)) {}

std::string CoinItemModel::Name() const { return LocaleManager::GetNumberString(m_Amount); }

int64_t GetCoinAmount(const IRewardable& rewardable, int64_t defaultCoin) {
  if (rewardable.RewardType != RewardType::COIN_FORMULA) return rewardable.RewardCount;

  const auto factor = ParseInt64(rewardable.RewardId);
  int64_t amount = 0;
  // With a factor of "2", a count of 3 and a coin base of 1000, the products are 6 and then 6000.
  // An id that gives no number, or an overflow in either product, falls through to the log and 0.
  if (factor && !__builtin_mul_overflow(*factor, rewardable.RewardCount, &amount) &&
      !__builtin_mul_overflow(amount, defaultCoin, &amount)) {
    return amount;
  }
  DebugX::LogError("A coin formula has the unusable factor \"{}\"", rewardable.RewardId);
  return 0;
}

}  // namespace orbit
