// Shows what an accepted invitation pays, and sends invitations through Facebook.
#pragma once

#include "ui/windows/popup.h"

namespace orbit {

class RewardView;

class InviteFriendsPopup : public Popup<InviteFriendsPopup> {
 public:
  // Does nothing unless Facebook is logged in. With `isWatch`, leaving without an invitation asks for an advert.
  static void Open(bool isWatch);
  // A player who is not logged in to Facebook is first offered the link.
  static Task<> OpenOrOfferLink();

  bool IsInvited() const { return m_IsInvited; }

 private:
  using Popup::Open;

  void Build() override;
  void OnAwake() override;
  void OnRefresh() override;
  Task<> Invite();

  ComponentGroup* m_Messages = nullptr;
  RewardView* m_RewardView = nullptr;
  ExpandButton* m_Invite = nullptr;
  bool m_IsInvited = false;
};

}  // namespace orbit
