// A card pack as a reward, with the cards that it held.
#pragma once

#include <string_view>

#include "card/model/card_model.h"
#include "network/reward_entity.h"

namespace orbit {

class CardPackItemModel : public IReward {
 public:
  // Throws for a pack that the table or the art lacks.
  explicit CardPackItemModel(const IRewardable& rewardable, const std::vector<RewardEntity>& unpack = {});

  const std::string& Id() const { return m_Data->Id; }
  ItemType Type() const override { return m_Type; }
  // The cards that such a pack holds.
  int64_t Amount() const override { return m_Data->Amount; }
  std::string Name() const override { return m_Data->Name(); }
  // One for each copy. Empty for a pack that is only described by a table.
  const CardList& Items() const { return m_Items; }

 private:
  Row<CardPackData> m_Data;
  ItemType m_Type;
  CardList m_Items;
};

std::optional<ItemType> FindCardPackType(std::string_view packId);

}  // namespace orbit
