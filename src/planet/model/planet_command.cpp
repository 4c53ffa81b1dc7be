/*
 * Sends the planet commands and hands each reply to the managers that mirror the player's state.
 * Where a reply updates both player and planet, UserManager goes first, because PlanetManager::Set
 * takes the planet's id from the player's level.
 */
#include "planet/model/planet_command.h"

#include "app/services/game_manager.h"
#include "card/model/card_command.h"
#include "event/model/event_manager.h"
#include "network/network_manager.h"
#include "planet/model/planet_manager.h"
#include "planet/model/special_planet_manager.h"
#include "shop/model/product_manager.h"
#include "slot/model/reward_manager.h"
#include "slot/model/user_manager.h"

namespace orbit::PlanetCommand {

Task<> Upgrade(int id, int index) {
  co_await NetworkManager::Instance().Request(1201, {{"pid", id}, {"ppid", index}}, [](const Json& result) {
    UserManager::Instance().Set(result, true);
    PlanetManager::Instance().Set(result);
    SpecialPlanetManager::Instance().Set(result);
    EventManager::Instance().Set(result);
  });
}

Task<> Repair(int index) {
  co_await NetworkManager::Instance().Request(1202, {{"ppid", index}}, [](const Json& result) {
    UserManager::Instance().Set(result, true);
    PlanetManager::Instance().Set(result);
  });
}

Task<RewardList> Complete(int id) {
  const Json reply = co_await NetworkManager::Instance().Request(1203, {{"pid", id}}, [](const Json& result) {
    // False, unlike in Upgrade and Repair: the screen moves the counters itself.
    UserManager::Instance().Set(result, false);
    PlanetManager::Instance().Set(result);
    CardCommand::MirrorAlbum(result);
    SpecialPlanetManager::Instance().Set(result);
    EventManager::Instance().Set(result);
    ProductManager::Instance().Set(result);
  });
  // Reached only after a successful reply, with the mirrors already updated; an error reply throws
  // out of the co_await above.
  co_return RewardManager::Instance().Parse(reply, "reward");
}

Task<> GetSpecialPlanet() {
  // The level comes from the mirrored player, so that must be loaded first. With an unlock level
  // of 5, level 4 returns here and level 5 sends.
  if (UserManager::Instance().Level() < GameManager::GetContent(ContentUnlockType::SPECIAL_PLANET)) co_return;
  co_await NetworkManager::Instance().Request(1204, nullptr,
                                              [](const Json& result) { SpecialPlanetManager::Instance().Set(result); });
}

}  // namespace orbit::PlanetCommand
