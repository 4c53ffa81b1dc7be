/*
 * Turns the gift entities of a reply into models that the views look up by place.
 */
#include "card/model/card_received_manager.h"

#include "app/services/resources_manager.h"
#include "foundation/collections.h"

namespace orbit {

CardGiftModel::CardGiftModel(const CardGiftEntity& entity)
    : Id(entity.Id),
      UserName(entity.SenderName),
      Profile(ResourcesManager::Instance().GetProfile(entity)),
      Level(entity.Level) {}

std::shared_ptr<const CardGiftModel> CardReceivedManager::Find(int index) const { return orbit::Find(m_Items, index); }

// Places may shift with each list, but a model already handed out lives on through its shared
// pointer.
void CardReceivedManager::Set(const std::vector<CardGiftEntity>& list) {
  m_Items.clear();
  for (const CardGiftEntity& entity : list) m_Items.push_back(std::make_shared<CardGiftModel>(entity));
}

}  // namespace orbit
