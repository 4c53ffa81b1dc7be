/*
 * Holds a card's row with the player's copies, and tells new copies by comparing the amount with a
 * count kept in the cache.
 */
#include "card/model/card_model.h"

#include <stdexcept>

#include "app/services/cache_manager.h"
#include "app/services/locale_manager.h"
#include "data/asset_data_manager.h"
#include "foundation/convert_extensions.h"

namespace orbit {

CardModel::CardModel(Row<CardData> data, const std::optional<CardEntity>& entity) : m_Data(std::move(data)) {
  Set(entity);
}

CardModel::CardModel(const std::string& cardId) : m_Data(FindCardData(cardId)) {
  if (!m_Data) throw std::runtime_error(fmt::format("The card table lacks card \"{}\"", cardId));
}

std::string CardModel::ShareUrl() const { return LocaleManager::GetLink(fmt::format("card_{}", Id())); }

void CardModel::Set(const std::optional<CardEntity>& entity) {
  m_IsHad = entity.has_value();
  m_Amount = entity ? entity->Amount : 0;
}

// With 2 copies marked seen, a third makes the card new. If copies are sent away and 1 is then
// marked seen, a second counts as new again.
bool CardModel::IsNew() const { return m_IsHad && CacheManager::Instance().GetInt(SeenKey(), 0) < m_Amount; }

void CardModel::SetNew(bool isNew) {
  // A card that is not owned keeps its stored count instead of having it overwritten with 0.
  if (isNew || !m_IsHad) return;
  // Each write goes to disk, and a whole collection is marked at a time.
  CacheManager& cache = CacheManager::Instance();
  if (cache.GetInt(SeenKey(), 0) != m_Amount) cache.SetInt(SeenKey(), m_Amount);
}

std::string CardModel::SeenKey() const { return fmt::format("Card_{}", Id()); }

Row<CardData> FindCardData(const std::string& cardId) {
  const auto id = ParseInt(cardId);
  // Text that is no number gives null, just as an unknown id does.
  return id ? AssetDataManager::GetData<CardData>(*id) : nullptr;
}

}  // namespace orbit
