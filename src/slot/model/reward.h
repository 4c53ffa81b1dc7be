// A reward as the screens show it: an icon class, an amount and a label.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orbit {

enum class ItemType {
  SPIN,
  COIN,
  CARD,
  CARD_PACK_BRONZE,
  CARD_PACK_SILVER,
  CARD_PACK_GOLD,
  CARD_PACK_RAINBOW,
  MINION_SNACK,
  MINION_POTION,
  PLANET,
};

class IReward {
 public:
  virtual ~IReward() = default;

  virtual ItemType Type() const = 0;
  virtual int64_t Amount() const = 0;
  virtual std::string Name() const = 0;
};

// Never holds null.
using RewardList = std::vector<std::shared_ptr<IReward>>;

// Rewards filed under a number (a day, a step, a collection), in the order in which the numbers first came.
class RewardGroups {
 public:
  using Group = std::pair<int, RewardList>;

  // A null reward only opens its group.
  void Add(int key, std::shared_ptr<IReward> reward);
  void Remove(int key);
  void Clear() { m_Groups.clear(); }
  const RewardList* Find(int key) const;

  bool empty() const { return m_Groups.empty(); }
  size_t size() const { return m_Groups.size(); }
  const Group& front() const { return m_Groups.front(); }
  const Group& operator[](size_t index) const { return m_Groups[index]; }
  auto begin() const { return m_Groups.begin(); }
  auto end() const { return m_Groups.end(); }

 private:
  std::vector<Group> m_Groups;
};

}  // namespace orbit
