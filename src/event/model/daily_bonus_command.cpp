#include "event/model/daily_bonus_command.h"

#include "event/model/daily_bonus_manager.h"
#include "foundation/json_extensions.h"
#include "network/network_manager.h"
#include "slot/model/user_manager.h"

namespace orbit::DailyBonusCommand {

namespace {

void SetValues(const Json& result, int64_t chance) {
  DailyBonusManager::Instance().Set(ToObject<std::optional<DailyBonusManager::CoinSet>>(result, "coinset"), chance);
}

// A refused pick must leave the cubes and the chance as they were, so only the player's record is mirrored.
Task<Json> Pick(int method, int index, bool mayGrantChance) {
  const Json reply = co_await NetworkManager::Instance().Request(
      method, {{"pos", index}}, [](const Json& result) { UserManager::Instance().Set(result, false); });
  SetValues(reply, mayGrantChance ? ToObject<int64_t>(reply, "adCoin") : 0);
  co_return reply;
}

}  // namespace

Task<Json> Receive(int index) { return Pick(1601, index, true); }

Task<Json> Chance(int index) { return Pick(1602, index, false); }

Task<> GetValues() {
  if (UserManager::Instance().DailyBonusReceiveTime() <= 0) {
    // What is there may be another account's.
    DailyBonusManager::Instance().Set(std::nullopt, 0);
    DailyBonusManager::Instance().Reset();
    co_return;
  }
  const Json result = co_await NetworkManager::Instance().Request(1603);
  SetValues(result, ToObject<int64_t>(result, "adCoin"));
}

}  // namespace orbit::DailyBonusCommand
