// The mirror of the signed-in player: the server's last record, and the values the screens show of it.
#pragma once

#include <memory>
#include <string>

#include "data/core_data.h"
#include "engine/core/json.h"
#include "engine/core/signal.h"
#include "foundation/counts.h"
#include "foundation/singleton.h"
#include "network/user_entities.h"
#include "slot/model/user.h"

namespace orbit {

// The record runs ahead of what is shown: a spin's reply holds its winnings while the reels still turn. Level, Spin
// and the shields move only when a caller applies them; Coin is the record's, and is shown again on OnCoinChanged.
class UserManager : public Singleton<UserManager>, public IUser {
 public:
  int UserId() const override { return m_Entity.UserId; }
  const std::string& UserName() const override { return m_Entity.UserName; }
  int Level() const override { return m_Level.Value(); }
  const std::string& ProfilePath() const override { return m_ProfilePath; }
  int Star() const override { return m_Entity.Star; }
  int64_t Coin() const override { return m_Entity.Coin; }
  // The coins that a price needs beyond the balance: 0 or less when the balance covers it. Worked out for any balance
  // and price that a reply or a table can hold.
  int64_t MissingCoins(int64_t price) const { return SaturatedSub(price, Coin()); }

  const PlayerEntity& Entity() const { return m_Entity; }
  int Spin() const { return m_Spin; }
  int Shield() const { return m_Shield.Value(); }
  int MaxShield() const { return m_MaxShield.Value(); }

  // From the shown level's table row; 0 without one.
  int64_t DefaultCoin() const { return m_Data ? m_Data->DefaultCoin : 0; }
  int InviteSpin() const { return m_Data ? m_Data->InviteSpin : 0; }
  int MaxSpin() const { return m_Data ? m_Data->MaxSpin : 0; }

  // Unix seconds on the server's clock.
  int64_t SpinRechargeTime() const { return m_SpinRechargeTime; }
  int64_t DailyBonusReceiveTime() const { return m_DailyBonusReceiveTime; }
  int64_t SpinAdResetTime() const { return m_SpinAdResetTime; }

  int SpinAdCount() const { return m_SpinAdCount; }
  bool IsSpinAdVaild() const;

  const Reactive<int>& OnLevelChanged() const { return m_Level; }
  const Reactive<int>& OnMaxShieldChanged() const { return m_MaxShield; }
  const Reactive<int>& OnShieldChanged() const { return m_Shield; }
  const Signal<>& OnShieldExceeded() const { return m_ShieldExceeded; }
  // Carries whether the counter is to count up to the balance.
  const Signal<bool>& OnCoinChanged() const { return m_CoinSubject; }
  // Both carry the new spin count: the first for a change shown at once, the second for an animated one.
  const Signal<int>& OnSpinChanged() const { return m_SpinChanged; }
  const Signal<int>& OnSpinCharged() const { return m_SpinCharged; }

  // Applies a reply's "adSpin" and "user". With `isChanged` the level, shields, coins and spins show at once.
  void Set(const Json& token, bool isChanged);
  void Set(const PlayerEntity& entity, bool isChanged);

  void SetLevel(int level);
  void Levelup() { SetLevel(m_Entity.Level); }

  void ApplyCoin(bool isAnimated) { m_CoinSubject.Emit(isAnimated); }
  void SetCoins(int64_t value);

  void ApplySpin(bool isAnimated) { ShowSpin(m_Entity.Spin, isAnimated); }
  void UseSpin(int64_t value) { ShowSpin(m_Spin - value, false); }
  void AddSpin(int64_t value) { ShowSpin(m_Spin + value, true); }
  // One step of the timed refill.
  void ChargeSpin();

  void AddShield() { m_Shield.Set(m_Entity.Shields); }
  void ExceededShield() { m_ShieldExceeded.Emit(); }

  void SetDailyBonusReceiveTime();
  void SetSpinRechargeTime();

 private:
  // Keeps the nearest count that the record could hold.
  void ShowSpin(int64_t spin, bool isAnimated);

  PlayerEntity m_Entity;
  Row<LevelData> m_Data;
  std::string m_ProfilePath;
  int64_t m_DailyBonusReceiveTime = 0;
  int64_t m_SpinRechargeTime = 0;
  int m_Spin = 0;
  int m_SpinAdCount = 0;
  int64_t m_SpinAdResetTime = 0;

  Reactive<int> m_Level{0};
  Reactive<int> m_MaxShield{0};
  Reactive<int> m_Shield{0};
  Signal<bool> m_CoinSubject;
  Signal<int> m_SpinChanged;
  Signal<int> m_SpinCharged;
  Signal<> m_ShieldExceeded;
};

}  // namespace orbit
