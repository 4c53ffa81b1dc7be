/*
 * Sends numbered server requests as awaitable calls. The two that change the player's own data
 * hand the reply to the user manager, while the lookup by user ID builds a separate model and
 * leaves the player's state alone.
 */
#include "account/model/user_command.h"

#include "network/network_manager.h"
#include "slot/model/reward_manager.h"
#include "slot/model/user_manager.h"

namespace orbit::UserCommand {
namespace {

void MirrorPlayer(const Json& result) { UserManager::Instance().Set(result, true); }

}  // namespace

Task<> Update(ProfileType type, int profileId) {
  co_await NetworkManager::Instance().Request(1102, {{"thumbtyp", EnumName(type)}, {"thumb", profileId}}, MirrorPlayer);
}

Task<std::shared_ptr<UserModel>> GetUserInfo(int userId) {
  const Json result = co_await NetworkManager::Instance().Request(1104, {{"tuno", userId}});
  // The minion is read into an optional, so a player can be built without one.
  co_return std::make_shared<UserModel>(Require<UserEntity>(result, "user"), ToObject<PlanetParts>(result, "plntPart"),
                                        ToObject<std::optional<MinionEntity>>(result, "minion"));
}

Task<RewardList> ReceiveSpinAd() {
  const Json result = co_await NetworkManager::Instance().Request(1113, nullptr, MirrorPlayer);
  co_return RewardManager::Instance().Parse(result, "reward");
}

}  // namespace orbit::UserCommand
