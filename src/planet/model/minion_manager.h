// The mirror of the player's minions.
#pragma once

#include <vector>

#include "engine/core/json.h"
#include "foundation/singleton.h"
#include "planet/model/minion_model.h"

namespace orbit {

class MinionManager : public Singleton<MinionManager> {
 public:
  const MinionInfoEntity& Entity() const { return m_Entity; }
  // One for each row of the minion table, owned or not.
  const std::vector<std::shared_ptr<MinionModel>>& Minions() const { return m_Minions; }

  // Applies a reply's "minion".
  void Set(const Json& token);
  void Set(const MinionInfoEntity& entity);

 private:
  MinionInfoEntity m_Entity;
  std::vector<std::shared_ptr<MinionModel>> m_Minions;
};

}  // namespace orbit
