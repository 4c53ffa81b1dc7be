/*
 * Sends the shop's requests and applies their replies to the managers that keep the player's
 * state. Each request is given a function that takes over the state, while a purchase's goods are
 * read from the same reply and returned.
 */
#include "shop/model/shop_command.h"

#include "card/model/card_command.h"
#include "network/network_manager.h"
#include "planet/model/special_planet_manager.h"
#include "shop/model/product_manager.h"
#include "slot/model/reward_manager.h"
#include "slot/model/user_manager.h"

namespace orbit::ShopCommand {

namespace {

void MirrorGoods(const Json& result) {
  UserManager::Instance().Set(result, true);
  CardCommand::MirrorAlbum(result);
}

}  // namespace

Task<> GetShopInfo() {
  co_await NetworkManager::Instance().Request(1901, nullptr,
                                              [](const Json& result) { ProductManager::Instance().Set(result); });
}

// A failed request throws through here, and ProductManager decides by the exception's type whether
// the receipt stays pending.
Task<std::vector<RewardEntity>> Purchase(Receipt receipt) {
  const Json reply =
      co_await NetworkManager::Instance().Request(1903, {{"receipt", receipt.Text}}, [](const Json& result) {
        MirrorGoods(result);
        SpecialPlanetManager::Instance().Set(result);
      });
  // Returned as plain entities, because ProductManager::Parse still has to unpack the bundles.
  co_return ToObject<std::vector<RewardEntity>>(reply, "reward");
}

Task<RewardList> Purchase(std::string shopId) {
  const Json reply = co_await NetworkManager::Instance().Request(1904, {{"sid", shopId}}, MirrorGoods);
  co_return RewardManager::Instance().Parse(reply, "reward");
}

}  // namespace orbit::ShopCommand
