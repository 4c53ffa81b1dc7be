// Hands over what a planet has paid: at a tap the rewards fly off one by one, and card packs are opened.
#pragma once

#include "slot/model/reward.h"
#include "ui/windows/panel.h"

namespace orbit {

class RewardView;

class PlanetRewardPanel : public Panel<PlanetRewardPanel> {
 public:
  RewardList Reward;

 private:
  void Build() override;
  void OnStart() override;
  void Collect();
  void PlayReward(size_t index);

  Label* m_Title = nullptr;
  ExpandButton* m_Touch = nullptr;
  std::vector<RewardView*> m_RewardViews;
  Node* m_FadeGroup = nullptr;
  Image* m_ItemFrame = nullptr;
  bool m_IsCollecting = false;
};

}  // namespace orbit
