/*
 * Keeps one lasting object for each card row and updates it in place from replies, so whoever
 * shares the object sees the new amount. It also remembers the send count together with the user
 * it belongs to.
 */
#include "card/model/card_manager.h"

#include <stdexcept>
#include <unordered_map>

#include "data/asset_data_manager.h"
#include "foundation/collections.h"
#include "slot/model/user_manager.h"

namespace orbit {

bool CardManager::IsHadCard(int cardId) const {
  const auto card = Find(m_Items, [cardId](const auto& item) { return item->Id() == cardId; });
  if (!card) throw std::runtime_error(fmt::format("The album lacks card {}", cardId));
  return card->Amount() > 1;
}

void CardManager::Set(const Json& reply) {
  const auto entities = ToObject<std::optional<std::vector<CardEntity>>>(reply, "card");
  if (!entities) return;

  std::unordered_map<int, std::optional<CardEntity>> owned;
  // If an id is listed twice, emplace keeps the first entry.
  for (const CardEntity& entity : *entities) owned.emplace(entity.Id, entity);
  std::unordered_map<int, std::shared_ptr<CardModel>> known;
  for (const auto& item : m_Items) known.emplace(item->Id(), item);

  for (const auto& row : AssetDataManager::GetDatas<CardData>()) {
    if (const auto item = Find(known, row->Id)) {
      // A card that the reply leaves out is reset to not owned with 0 copies, so a partial list
      // would wipe the rest.
      item->Set(Find(owned, row->Id));
    } else {
      m_Items.push_back(std::make_shared<CardModel>(row, Find(owned, row->Id)));
    }
  }
}

int CardManager::SendCount() const { return m_SenderId == UserManager::Instance().UserId() ? m_SendCount : 0; }

void CardManager::SetSendCount(const Json& reply) {
  const auto gift = ToObject<std::optional<Json>>(reply, "cgift");
  // A reply without the key leaves both the count and its owner as they were.
  if (!gift) return;
  m_SendCount = ToObject<int>(*gift, "sendCount");
  m_SenderId = UserManager::Instance().UserId();
}

}  // namespace orbit
