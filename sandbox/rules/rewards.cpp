/*
 * Credits rewards to the player and builds the records that replies carry. The row functions feed
 * table rows into Grant, and Grant calls GrantRows for a package, so rewards can nest. Pay is the
 * opposite direction and takes coins away.
 */
#include "sandbox/rules/rewards.h"

#include "sandbox/rules/cards.h"
#include "sandbox/rules/planets.h"

namespace sandbox {

Json Grant(Call& call, RewardType type, int64_t count, const std::string& id) {
  Json reward = {{"type", type}, {"id", id}, {"count", count}};
  switch (type) {
    case RewardType::Spin: call.Me.Spins += count; break;
    case RewardType::Coin: call.Me.Coins += count; break;
    case RewardType::CoinFormula:
      // The id carries a factor: id 3, count 2 and DefaultCoins of 1,000 give 6,000 coins.
      return Grant(call, RewardType::Coin, std::stoi(id) * count * call.Level().DefaultCoins);
    case RewardType::Shield: call.Me.Shields += count; break;
    case RewardType::Card: cards::Add(call, std::stoi(id), count); break;
    case RewardType::CardPack: reward["unpack"] = cards::OpenPack(call, id); break;
    case RewardType::MinionSnack: call.Me.Minions.Snacks += count; break;
    case RewardType::MinionPotion: call.Me.Minions.Potions += count; break;
    // The welcome gift of a new planet goes into call.Extra through Award and does not appear in
    // this record.
    case RewardType::Planet: planets::Award(call, std::stoi(id)); break;
    case RewardType::Special: reward["unpack"] = GrantRows(call, call.Tables.Where("package", "id", id)); break;
    case RewardType::Symbol: break;  // The symbol event counts these itself.
    case RewardType::GiftBox: throw std::logic_error("no rule gives a gift box");
  }
  return reward;
}

Json GrantRow(Call& call, const Json& row) {
  return Grant(call, row.at("reward_type"), row.at("reward_count"), row.at("reward_id"));
}

Json GrantRows(Call& call, const std::vector<Json>& rows) {
  Json rewards = Json::array();
  for (const Json& row : rows) rewards.push_back(GrantRow(call, row));
  return rewards;
}

void Push(Json& extra, const char* key, const Json& rewards, const Json& details) {
  // A single record is wrapped in an array, because looping over a JSON object would visit its
  // values. Each reward is copied, so the caller's records stay without the details.
  for (Json reward : rewards.is_array() ? rewards : Json::array({rewards})) {
    reward["etc"] = details;
    extra[key].push_back(std::move(reward));
  }
}

void Pay(Call& call, int64_t price) {
  Require(call.Me.Coins >= price, "not enough coins", ErrorCode::CannotPay);
  call.Me.Coins -= price;
}

}  // namespace sandbox
