/*
 * Sends the attack's requests and stores what they bring in the shared managers. Entry chains
 * GetTarget and Pick, Attack leaves its outcome in AttackManager, and GetRevenges only returns its
 * list.
 */
#include "battle/model/attack_command.h"

#include <stdexcept>

#include "card/model/card_command.h"
#include "event/model/event_manager.h"
#include "foundation/json_extensions.h"
#include "network/network_manager.h"
#include "slot/model/user_manager.h"

namespace orbit::AttackCommand {

Task<> Entry() {
  // The offer is used only for its user id; Pick then requests that player again, together with
  // the planet.
  const int id = co_await GetTarget();
  const UserEntity user = co_await Pick(AttackTargetType::RANDOM, id);
  // A model of its own, because the shared target is refilled by the next Pick while this one must
  // keep the offered player.
  AttackManager::Instance().SetRandomTarget(std::make_shared<UserModel>(user));
}

Task<int> GetTarget() {
  const Json result = co_await NetworkManager::Instance().Request(1701);
  co_return Require<UserEntity>(result, "user").UserId;
}

Task<UserEntity> Pick(AttackTargetType type, int id) {
  const Json result =
      co_await NetworkManager::Instance().Request(1702, {{"type", static_cast<int>(type)}, {"tuno", id}});
  const auto user = Require<UserEntity>(result, "user");
  AttackManager::Instance().SetTarget(user, ToObject<PlanetParts>(result, "plntPart"));
  co_return user;
}

Task<> Attack(int index) {
  // The callback passes the reply to the managers of the user, cards and events; the attack's own
  // outcome is stored after the await, before the caller resumes.
  const Json reply = co_await NetworkManager::Instance().Request(1703, {{"ppid", index}}, [](const Json& result) {
    UserManager::Instance().Set(result, true);
    CardCommand::MirrorAlbum(result);
    EventManager::Instance().Set(result);
  });
  AttackManager::Instance().Set(reply);
}

Task<UserList> GetRevenges() {
  const Json result = co_await NetworkManager::Instance().Request(1704);
  // Any reply but an array throws, while an empty array gives an empty list.
  if (!result.is_array()) throw std::runtime_error("The revenge list is not a list");
  UserList users;
  for (const Json& entry : result) users.push_back(std::make_shared<UserModel>(Require<UserEntity>(entry, "user")));
  co_return users;
}

}  // namespace orbit::AttackCommand
