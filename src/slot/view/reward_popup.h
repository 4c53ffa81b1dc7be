// Shows the reward notices that the server has pushed, one popup for each.
#pragma once

#include "slot/model/reward_manager.h"
#include "ui/windows/popup.h"

namespace orbit {

class NewRewardView;

class RewardPopup : public Popup<RewardPopup> {
 public:
  // Calls back after the last notice, or at once when there is none.
  static void Show(Callback<> onCompleted = {});

  const RewardModel& Item() const { return m_Item.value(); }

 private:
  void Build() override;
  void OnAwake() override;
  void OnStart() override;
  void UpdateTitle() { SetTitle(Item().Title); }
  void UpdateReward();
  void Confirm();

  NewRewardView* m_RewardView = nullptr;
  ExpandButton* m_Confirm = nullptr;
  std::optional<RewardModel> m_Item;
};

}  // namespace orbit
