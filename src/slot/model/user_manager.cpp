/*
 * Stores the server's record and hands its values on to the screens. Set always takes the whole
 * record; with `isChanged` it also applies level, shields, coins and spins, and otherwise the
 * caller applies them when their moment comes. Each change of the shown spin count ends in
 * ShowSpin.
 */
#include "slot/model/user_manager.h"

#include <algorithm>
#include <stdexcept>

#include "app/services/cache_manager.h"
#include "app/services/config_manager.h"
#include "app/services/resources_manager.h"
#include "app/services/time_manager.h"
#include "foundation/counts.h"
#include "foundation/json_extensions.h"
#include "slot/model/level_table.h"

namespace orbit {

namespace {

// The times in the player's record are nine hours ahead of the server's clock. They are bounded before any sum.
constexpr int64_t kRecordTimeOffset = 32400;

}  // namespace

bool UserManager::IsSpinAdVaild() const {
  // Once the reset time is reached the count no longer matters; it keeps its old value until a
  // reply brings a new one.
  return m_SpinAdCount < ConfigManager::SpinAdMaxCount || TimeManager::CurrentTimestamp() >= m_SpinAdResetTime;
}

void UserManager::Set(const Json& token, bool isChanged) {
  if (const auto adverts = ToObject<std::optional<Json>>(token, "adSpin")) {
    m_SpinAdCount = ToObject<int>(*adverts, "count");
    m_SpinAdResetTime = ToBoundedTimestamp(ToObject<int64_t>(*adverts, "reset")) + TimeManager::Days;
  }
  if (const auto entity = ToObject<std::optional<PlayerEntity>>(token, "user")) Set(*entity, isChanged);
}

void UserManager::Set(const PlayerEntity& entity, bool isChanged) {
  // Stored first, because the two time setters and the picture lookup below read m_Entity.
  m_Entity = entity;
  CacheManager::Instance().SetUserId(entity.UserId);
  SetSpinRechargeTime();
  SetDailyBonusReceiveTime();
  m_ProfilePath = ResourcesManager::Instance().GetProfile(m_Entity);
  if (!isChanged) return;

  // The level goes first, so the new shield maximum is published before the shield count.
  Levelup();
  AddShield();
  ApplyCoin(false);
  ApplySpin(false);
}

void UserManager::SetLevel(int level) {
  // The row comes first, because the level's listeners read it.
  m_Data = FindLevelData(level);
  m_Level.Set(level);
  m_MaxShield.Set(m_Data ? m_Data->MaxShields : 0);
}

void UserManager::SetCoins(int64_t value) {
  m_Entity.Coin = value;
  ApplyCoin(true);
}

void UserManager::ChargeSpin() {
  // The step and the maximum both come from the row, so this throws before the recharge time or
  // the count moves.
  if (!m_Data) throw std::runtime_error("Not found level data");
  m_SpinRechargeTime = TimeManager::CurrentTimestamp();
  // With 48 spins shown, a step of 5 and a maximum of 50, the count becomes 50.
  ShowSpin(std::min<int64_t>(int64_t{m_Spin} + m_Data->ChargeSpins, m_Data->MaxSpin), true);
}

void UserManager::SetDailyBonusReceiveTime() {
  const int64_t time = ToBoundedTimestamp(m_Entity.DailyBonusReceiveTime);
  // A time of 0 stays 0 instead of turning into -32400.
  m_DailyBonusReceiveTime = time > 0 ? time - kRecordTimeOffset : time;
}

void UserManager::SetSpinRechargeTime() {
  m_SpinRechargeTime = ToBoundedTimestamp(m_Entity.SpinRechargeTime) - kRecordTimeOffset;
}

void UserManager::ShowSpin(int64_t spin, bool isAnimated) {
  // Stored before the signal goes out, so a listener that asks for Spin() gets the same count that
  // it was sent.
  m_Spin = ToCount(spin);
  (isAnimated ? m_SpinCharged : m_SpinChanged).Emit(m_Spin);
}

}  // namespace orbit
