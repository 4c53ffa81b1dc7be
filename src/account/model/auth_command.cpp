/*
 * Signs the player in with two requests: the first trades the platform's credential for a user id
 * and token, the second trades those for the start-up state. That state goes whole to the
 * managers, each of which picks out its part. Linking is a single request whose reply may also
 * bring a changed player.
 */
#include "account/model/auth_command.h"

#include "account/model/account_manager.h"
#include "account/model/cloud_messaging_manager.h"
#include "account/model/game_command.h"
#include "app/services/app_manager.h"
#include "app/services/game_manager.h"
#include "app/services/locale_manager.h"
#include "app/services/time_manager.h"
#include "battle/model/raid_manager.h"
#include "event/model/daily_bonus_manager.h"
#include "event/model/event_manager.h"
#include "network/network_manager.h"
#include "planet/model/minion_manager.h"
#include "planet/model/planet_manager.h"
#include "planet/model/special_planet_manager.h"
#include "shop/model/product_manager.h"
#include "slot/model/reward_manager.h"
#include "slot/model/user_manager.h"
#include "social/model/friend_manager.h"

namespace orbit::AuthCommand {
namespace {

// The order matters: the planet is that of the player's level, and the shop's state is partly the events'.
void Distribute(const Json& state) {
  AccountManager::Instance().Set(state);
  UserManager::Instance().Set(state, true);
  PlanetManager::Instance().Set(state);
  MinionManager::Instance().Set(state);
  RaidManager::Instance().SetTarget(state);
  DailyBonusManager::Instance().Initialize();
  SpecialPlanetManager::Instance().Initialize();
  EventManager::Instance().Initialize();
  EventManager::Instance().Set(state);
  ProductManager::Instance().Set(state);
}

// Given to Request as the callback for a link's reply. A reply without a player changes nothing.
void MirrorPlayer(const Json& result) {
  if (const auto player = ToObject<PlatformLinkPacket>(result).Player) UserManager::Instance().Set(*player, true);
}

}  // namespace

Task<> SignIn(PlatformType type, std::string platformId) {
  const UserLoginPacket packet = co_await UserSignIn(type, std::move(platformId));
  const Json state = co_await GameSignIn(packet.UserId, packet.Token);
  // The session comes from the second sign-in and is set before the next request goes out.
  NetworkManager::Instance().SetSession(state);
  // The last wait in this method: if it fails, no manager has been given the new state, and after
  // it the managers are filled without a pause.
  const int64_t delta = co_await GameCommand::GetServerTime();

  // These two listen for what the server pushes with the next replies.
  FriendManager::Instance().Initialize();
  RewardManager::Instance().Initialize();
  // Set before the state is handed out, so that managers reading the clock meanwhile get the
  // server's time.
  TimeManager::SetDeltaTime(delta);
  Distribute(state);
  // An empty id would delete the stored one, which is the only way back into a guest's account.
  if (type == PlatformType::GUEST && !packet.PlatformId.empty()) GameManager::Instance().SetGuestId(packet.PlatformId);
}

Task<UserLoginPacket> UserSignIn(PlatformType type, std::string platformId) {
  const std::string& pushToken = CloudMessagingManager::Instance().PushToken();
  // A push token that has not arrived is sent as null, not as empty text, and does not hold up the
  // sign-in.
  const Json body = {{"plfm", type},
                     {"plid", platformId},
                     {"gmver", AppManager::Version()},
                     {"pstkn", pushToken.empty() ? Json() : Json(pushToken)},
                     {"lang", LocaleManager::Language()}};
  co_return Require<UserLoginPacket>(co_await NetworkManager::Instance().Request(1000, body));
}

// Not a coroutine: the body is built during the call, and the task of Request is handed on.
Task<Json> GameSignIn(int userId, std::string token) {
  return NetworkManager::Instance().Request(1001, {{"uno", userId}, {"tokn", token}});
}

Task<PlatformLinkPacket> Link(PlatformType type, std::string platformId) {
  const Json body = {{"plfm", type}, {"plid", platformId}};
  co_return Require<PlatformLinkPacket>(co_await NetworkManager::Instance().Request(1002, body, MirrorPlayer));
}

}  // namespace orbit::AuthCommand
