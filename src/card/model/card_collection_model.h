// One collection of the album: its cards, its rewards and whether it is complete.
#pragma once

#include "card/model/card_model.h"

namespace orbit {

class CardCollectionModel {
 public:
  // Takes its own cards out of `album`.
  CardCollectionModel(const std::optional<CardCollectionEntity>& entity, Row<CardCollectionData> data,
                      const CardList& album);

  int Id() const { return m_Data->Id; }
  int UnlockLevel() const { return m_Data->UnlockLevel; }
  int OrderIndex() const { return m_Data->OrderIndex; }
  // The card that is the collection's picture.
  int PhotoId() const { return m_Data->PhotoId; }
  int ColorType() const { return m_Data->ColorType; }
  std::string Name() const { return m_Data->Name(); }

  // In the order of their places.
  const CardList& Items() const { return m_Items; }
  const RewardList& Reward() const { return m_Reward; }
  bool IsCompleted() const { return m_IsCompleted; }
  // The cards owned, and all there are.
  int Current() const;
  int Maximum() const { return static_cast<int>(m_Items.size()); }

 private:
  Row<CardCollectionData> m_Data;
  CardList m_Items;
  RewardList m_Reward;
  bool m_IsCompleted;
};

}  // namespace orbit
