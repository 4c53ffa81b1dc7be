// The rewards that are only an amount: spins, minion items and coins.
#pragma once

#include "data/rewardable.h"
#include "slot/model/reward.h"

namespace orbit {

class ItemModel : public IReward {
 public:
  ItemModel() = default;
  ItemModel(ItemType type, int64_t amount) : m_Type(type), m_Amount(amount) {}

  ItemType Type() const override { return m_Type; }
  int64_t Amount() const override { return m_Amount; }
  std::string Name() const override;

  void SetType(ItemType type) { m_Type = type; }
  void SetAmount(int64_t amount) { m_Amount = amount; }

 private:
  ItemType m_Type = ItemType::SPIN;
  int64_t m_Amount = 0;
};

class CoinItemModel : public IReward {
 public:
  // `level` sizes a coin formula; 0 means the player's.
  CoinItemModel(const IRewardable& rewardable, int level);

  ItemType Type() const override { return ItemType::COIN; }
  int64_t Amount() const override { return m_Amount; }
  std::string Name() const override;

 private:
  int64_t m_Amount;
};

// The coins that a description pays where the level's coin base is `defaultCoin`. A formula that cannot be worked
// out is logged and pays 0.
int64_t GetCoinAmount(const IRewardable& rewardable, int64_t defaultCoin);

}  // namespace orbit
