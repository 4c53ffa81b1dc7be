/*
 * Rebuilds the album's collections from table rows joined with a reply, and gathers completion
 * rewards from pushed events. The two are independent: Set replaces the collections but leaves the
 * pending rewards alone. Step serves the paging in both directions and reads the user's level
 * afresh on each call.
 */
#include "card/model/card_collection_manager.h"

#include <algorithm>

#include "card/model/card_manager.h"
#include "data/asset_data_manager.h"
#include "foundation/collections.h"
#include "network/network_manager.h"
#include "slot/model/reward_manager.h"
#include "slot/model/user_manager.h"

namespace orbit {

void CardCollectionManager::OnAwake() {
  NetworkManager::Instance().AddEvent("cdcomplete", [this](const Json& array) {
    ForEachPushedReward(array, [this](const RewardEntity& entity, const Json& etc) {
      m_CompletionReward.Add(ToObject<int>(etc, "ccid"), RewardManager::Instance().Parse(entity));
    });
  });
}

std::shared_ptr<CardCollectionModel> CardCollectionManager::Find(int index) const {
  return orbit::Find(m_Items, index);
}

std::shared_ptr<CardCollectionModel> CardCollectionManager::FindById(int id) const {
  return orbit::Find(m_Items, [id](const auto& item) { return item->Id() == id; });
}

void CardCollectionManager::Set(const Json& reply) {
  const auto entities = ToObject<std::optional<std::vector<CardCollectionEntity>>>(reply, "cCollection");
  if (!entities) return;

  std::vector<std::shared_ptr<CardCollectionModel>> items;
  // The table decides which collections exist and in what order; one that the reply does not list
  // is still built, as not completed.
  for (const auto& row : SortByOrder(AssetDataManager::GetDatas<CardCollectionData>())) {
    const auto listed = std::ranges::find(*entities, row->Id, &CardCollectionEntity::Id);
    const auto entity = listed != entities->end() ? std::optional(*listed) : std::nullopt;
    // Each collection picks its cards from the card objects that exist now, so CardManager has to
    // be filled beforehand.
    items.push_back(std::make_shared<CardCollectionModel>(entity, row, CardManager::Instance().Items()));
  }
  m_Items = std::move(items);
}

int CardCollectionManager::Step(int index, int direction) const {
  const int level = UserManager::Instance().Level();
  for (int distance = 1; distance < Count(); ++distance) {
    // The remainder of a negative number is negative in C++, hence the second addition. With 5
    // collections, going back from 0 gives -1 % 5 = -1, then 4.
    const int candidate = ((index + direction * distance) % Count() + Count()) % Count();
    if (m_Items[candidate]->UnlockLevel() <= level) return candidate;
  }
  return index;
}

}  // namespace orbit
