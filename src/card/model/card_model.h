// One card and the copies of it that the player owns; also a card as a reward.
#pragma once

#include <optional>

#include "card/model/card.h"
#include "data/card_data.h"
#include "network/card_entities.h"
#include "slot/model/reward.h"

namespace orbit {

class CardModel : public ICard, public IReward {
 public:
  CardModel(Row<CardData> data, const std::optional<CardEntity>& entity);
  // A card just received: one copy, and not the album's object. Throws for an id that the card table lacks.
  explicit CardModel(const std::string& cardId);

  int Id() const override { return m_Data->Id; }
  int Star() const override { return m_Data->Star; }
  CardFrameType FrameType() const override { return m_Data->FrameType; }
  int ColorType() const override { return m_Data->ColorType; }
  int CollectionIndex() const override { return m_Data->CollectionIndex; }
  int CollectionId() const { return m_Data->CollectionId; }
  std::string Name() const override { return m_Data->Name(); }
  ItemType Type() const override { return ItemType::CARD; }
  // Empty when there is no link.
  std::string ShareUrl() const;

  bool IsHad() const { return m_IsHad; }
  int64_t Amount() const override { return m_Amount; }
  void Set(const std::optional<CardEntity>& entity);

  // There are more copies than when the card was last marked seen.
  bool IsNew() const;
  // False marks the card seen; true does nothing.
  void SetNew(bool isNew);

 private:
  std::string SeenKey() const;

  Row<CardData> m_Data;
  bool m_IsHad = true;
  int m_Amount = 1;
};

using CardList = std::vector<std::shared_ptr<CardModel>>;

// The row of a card id given as text, or null.
Row<CardData> FindCardData(const std::string& cardId);

}  // namespace orbit
