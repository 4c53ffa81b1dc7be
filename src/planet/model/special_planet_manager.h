// The mirror of the special planets, with the one that the player has selected.
#pragma once

#include <optional>

#include "engine/core/json.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "foundation/singleton.h"
#include "planet/model/special_planet_model.h"
#include "slot/model/reward.h"

namespace orbit {

class SpecialPlanetManager : public Singleton<SpecialPlanetManager> {
 public:
  // The selection, or null. OnSelected may carry null too.
  const std::shared_ptr<SpecialPlanetModel>& Planet() const { return m_Planet; }
  const Signal<std::shared_ptr<SpecialPlanetModel>>& OnSelected() const { return m_Selected; }
  // 0 selects the stored planet.
  void Select(int id);

  // The planets whose time has come, those on sale first, then the latest in order first.
  std::vector<std::shared_ptr<SpecialPlanetModel>> GetItems() const;
  int BadgeCount() const;

  // What the server pushed with a granted planet, until it has been shown.
  const std::optional<RewardList>& Reward() const { return m_Reward; }
  // Shows the pending reward, if any, clears it and calls back. Defined in planet/view/planet_reward_panel.cpp.
  void ReceiveReward(Callback<> onCompleted = {});

  // PlanetCommand::Complete, after which the planet's reward is no longer due.
  static Task<RewardList> Complete(std::shared_ptr<SpecialPlanetModel> planet);

  // Applies a reply's "spPlnt".
  void Set(const Json& token);

 protected:
  void OnInitialize() override;

 private:
  void InitItems();
  std::shared_ptr<SpecialPlanetModel> FindItem(int id) const;

  Signal<std::shared_ptr<SpecialPlanetModel>> m_Selected;
  std::vector<std::shared_ptr<SpecialPlanetModel>> m_Items;
  std::shared_ptr<SpecialPlanetModel> m_Planet;
  std::optional<RewardList> m_Reward;
  bool m_IsListening = false;
};

}  // namespace orbit
