#include "slot/model/slot_machine_command.h"

#include <algorithm>

#include "battle/model/raid_manager.h"
#include "card/model/card_command.h"
#include "event/model/event_manager.h"
#include "foundation/json_extensions.h"
#include "network/network_manager.h"
#include "slot/model/machine_manager.h"
#include "slot/model/user_manager.h"
#include "ui/tutorial/tutorial_manager.h"

namespace orbit::SlotMachineCommand {

Task<> Spin(int betCount) {
  if (TutorialManager::IsActive()) co_return;

  Json body = {{"bet", betCount}};
  if (OnRequest) OnRequest(body);

  UserManager& user = UserManager::Instance();
  bool hasRecord = false;
  try {
    const Json result = co_await NetworkManager::Instance().Request(9001, body, [&](const Json& state) {
      user.Set(state, false);
      hasRecord = ToObject<std::optional<Json>>(state, "user").has_value();
      CardCommand::MirrorAlbum(state);
      EventManager::Instance().Set(state);
    });
    const auto raidTarget = Require<RaidTargetEntity>(result, "raidTarget");
    MachineManager::Instance().Set(result);
    RaidManager::Instance().SetTarget(raidTarget);
    // Bets whose replies were lost are still on the counter, and come off with this one. What the reply holds may be
    // anything: the counter never drops below nothing for winnings that the record cannot have.
    const int64_t left =
        std::max<int64_t>(int64_t{user.Entity().Spin} - MachineManager::Instance().GetCount(RewardType::SPIN), 0);
    user.UseSpin(hasRecord ? std::max<int64_t>(betCount, user.Spin() - left) : betCount);
  } catch (...) {
    // No effect will play that could bring the counters up to the record.
    if (hasRecord) user.Set(PlayerEntity(user.Entity()), true);
    throw;
  }
}

}  // namespace orbit::SlotMachineCommand
