// The server commands of the shop.
#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "network/reward_entity.h"
#include "slot/model/reward.h"

namespace orbit::ShopCommand {

// What the store gives as proof of a payment.
struct Receipt {
  std::string Text;
};

Task<> GetShopInfo();
// Has the server deliver what was paid for in the store. Gives the goods as the server lists them.
Task<std::vector<RewardEntity>> Purchase(Receipt receipt);
// Buys the product with that id for coins.
Task<RewardList> Purchase(std::string shopId);

}  // namespace orbit::ShopCommand
