// Shows what a friend who accepted an invitation has brought.
#pragma once

#include "social/model/friend_manager.h"
#include "ui/windows/popup.h"

namespace orbit {

class ProfileView;
class RewardView;

class InviteRewardPopup : public Popup<InviteRewardPopup> {
 public:
  InviteRewardModel Item;

 private:
  void Build() override;
  void OnAwake() override;
  void OnRefresh() override;

  ProfileView* m_Profile = nullptr;
  Label* m_Message = nullptr;
  RewardView* m_RewardView = nullptr;
  ExpandButton* m_Confirm = nullptr;
};

}  // namespace orbit
