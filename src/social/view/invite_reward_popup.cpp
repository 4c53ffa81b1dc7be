/*
 * Shows the waiting invite rewards one popup at a time. ReceiveInviteReward opens a popup for the
 * front of m_RewardList; closing it drops that entry and calls the method again, until the list is
 * empty and onClosed runs.
 */
#include "social/view/invite_reward_popup.h"

#include "slot/view/reward_view.h"
#include "ui/widgets/profile_view.h"

namespace orbit {

void FriendManager::ReceiveInviteReward(Callback<> onClosed) {
  if (m_RewardList.empty()) return onClosed();
  const auto fill = [item = m_RewardList.front()](InviteRewardPopup& popup) { popup.Item = item; };
  const auto next = [this, onClosed] {
    // The list may have been emptied while the popup was open, and popping an empty container is
    // undefined.
    if (!m_RewardList.empty()) m_RewardList.pop_front();
    ReceiveInviteReward(onClosed);
  };
  PopupManager::Open<InviteRewardPopup>({*this, fill}, {*this, next});
}

void InviteRewardPopup::OnAwake() {
  SetTitle(LocaleManager::Get("UI_TITLE_11115"));
  m_Confirm->SetText(LocaleManager::Get("UI_BT_13029"));
  OnTap(m_Confirm, *this, [this] { Close(); });
}

void InviteRewardPopup::OnRefresh() {
  m_Profile->SetValue(Item.Profile);
  m_Message->SetText(LocaleManager::Get("UI_MSG_14024", Label::Escape(Item.UserName)));
  m_RewardView->SetType(Item.Type);
  m_RewardView->SetText("+" + FormatNumber(Item.Amount));
}

}  // namespace orbit
