// The mirror of the player's cards, and of how many sends they have made.
#pragma once

#include "card/model/card_model.h"
#include "engine/core/json.h"
#include "foundation/singleton.h"

namespace orbit {

class CardManager : public Singleton<CardManager> {
 public:
  // The most sends that are allowed, and the most cards in one.
  static constexpr int LimitCount = 5;

  // One for each row of the card table, owned or not. They keep their identity and are shared with the collections.
  const CardList& Items() const { return m_Items; }
  // Whether the player has more than one copy. Throws for an unknown card.
  bool IsHadCard(int cardId) const;
  int BadgeCount() const { return 0; }

  // 0 until a reply has brought this player's count.
  int SendCount() const;
  bool IsLimit() const { return SendCount() >= LimitCount; }

  // Applies a reply's "card", which lists every card owned.
  void Set(const Json& reply);
  // Applies a reply's "cgift".
  void SetSendCount(const Json& reply);

 private:
  CardList m_Items;
  int m_SendCount = 0;
  int m_SenderId = 0;  // Whose count that is: signing in to another account brings none.
};

}  // namespace orbit
