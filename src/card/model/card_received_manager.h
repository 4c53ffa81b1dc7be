// The mirror of the card gifts that wait to be collected.
#pragma once

#include <memory>
#include <vector>

#include "foundation/singleton.h"
#include "network/card_entities.h"

namespace orbit {

struct CardGiftModel {
  explicit CardGiftModel(const CardGiftEntity& entity);

  std::string Id;
  std::string UserName;
  std::string Profile;  // The address of the sender's picture.
  int Level;            // The level needed to collect this gift by itself.
};

class CardReceivedManager : public Singleton<CardReceivedManager> {
 public:
  int Count() const { return static_cast<int>(m_Items.size()); }
  // Null when out of range.
  std::shared_ptr<const CardGiftModel> Find(int index) const;

  void Set(const std::vector<CardGiftEntity>& list);

 private:
  std::vector<std::shared_ptr<const CardGiftModel>> m_Items;
};

}  // namespace orbit
