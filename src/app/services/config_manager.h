// The game's fixed numbers.
#pragma once

namespace orbit::ConfigManager {

inline constexpr int SpinChargeIntervalUnitByMinute = 60;
inline constexpr int SpinChargeAmount = 5;
inline constexpr int FacebookLinkedRewardCoin = 1'000'000;
inline constexpr int FacebookLinkedRewardSpin = 30;
inline constexpr int FriendLimitCount = 50;
inline constexpr int SpinAdMaxCount = 8;
// The spin advert is offered only to a player with fewer spins than this.
inline constexpr int SpinAdViewMinAmount = 5;

}  // namespace orbit::ConfigManager
