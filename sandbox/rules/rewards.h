// Rewards: crediting them to a player and describing them on the wire.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox {

enum class RewardType {
  Spin,
  Coin,
  CoinFormula,
  Shield,
  Card,
  CardPack,
  MinionSnack,
  MinionPotion,
  Planet,
  GiftBox,
  Symbol,
  Special
};

// Credits a reward and returns its wire record. A coin formula comes back as the coins it gave, a pack and a package
// with their contents.
Json Grant(Call& call, RewardType type, int64_t count, const std::string& id = "0");
// The same for the reward columns of table rows.
Json GrantRow(Call& call, const Json& row);
Json GrantRows(Call& call, const std::vector<Json>& rows);

// Adds the rewards to the list under that key of `extra`, each with the details that tell the client what it is for.
void Push(Json& extra, const char* key, const Json& rewards, const Json& details);

void Pay(Call& call, int64_t price);

}  // namespace sandbox
