// The mirror of the album's collections, and the completion rewards that wait to be shown.
#pragma once

#include "card/model/card_collection_model.h"
#include "engine/core/json.h"
#include "foundation/singleton.h"

namespace orbit {

class CardCollectionManager : public Singleton<CardCollectionManager> {
 public:
  int Count() const { return static_cast<int>(m_Items.size()); }
  // By place in the album; null when out of range.
  std::shared_ptr<CardCollectionModel> Find(int index) const;
  // By collection id; null when there is none.
  std::shared_ptr<CardCollectionModel> FindById(int id) const;

  // The place of the nearest unlocked collection, going round; `index` itself when there is no other.
  int PreviousIndex(int index) const { return Step(index, -1); }
  int NextIndex(int index) const { return Step(index, 1); }

  // By collection id. The completion panel removes what it has shown.
  RewardGroups& CompletionReward() { return m_CompletionReward; }

  // Builds every collection anew from a reply's "cCollection".
  void Set(const Json& reply);

 protected:
  void OnAwake() override;

 private:
  int Step(int index, int direction) const;

  std::vector<std::shared_ptr<CardCollectionModel>> m_Items;
  RewardGroups m_CompletionReward;
};

}  // namespace orbit
