// Base of the pages that hand over what an event has paid: its title, a line of praise and the rewards before rays.
#pragma once

#include "event/model/event_settings.h"
#include "slot/model/reward.h"
#include "ui/windows/panel.h"

namespace orbit {

class NewRewardView;
class ParticleManager;

class EventPrizePanel : public PanelBase {
 public:
  void SetText(std::string text) { m_Label->SetText(std::move(text)); }

 protected:
  // Without `settings` the page does with the common art.
  void Present(const std::string& title, const EventSettings* settings, orbit::RewardList rewards);

 private:
  enum class Stage { Waiting, Opening, Collected };

  void Build() final;
  bool IsClosed() final;
  void Collect();

  ComponentGroup* m_Title = nullptr;
  Image* m_Emblem = nullptr;
  Label* m_Label = nullptr;
  ExpandButton* m_Touch = nullptr;
  std::vector<NewRewardView*> m_RewardViews;
  ParticleManager* m_Confetti = nullptr;
  orbit::RewardList m_Rewards;
  Stage m_Stage = Stage::Waiting;
};

}  // namespace orbit
