/*
 * Works through the queue of reward notices one popup at a time. Show() takes the front notice,
 * opens a popup for it and runs again when that popup closes, until the queue is empty and the
 * caller is called back.
 */
#include "slot/view/reward_popup.h"

#include "card/view/card_pack_open_panel.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPopup<RewardPopup> kTemplate;

void RewardPopup::Show(Callback<> onCompleted) {
  std::queue<RewardModel>& queue = RewardManager::Instance().RewardQueue();
  if (queue.empty()) return onCompleted();
  // The notice is moved into the callback before the pop destroys the queue's entry. The popup
  // needs it by OnStart(), as Item() throws without one.
  const auto fill = [item = std::move(queue.front())](RewardPopup& popup) { popup.m_Item = item; };
  queue.pop();
  PopupManager::Open<RewardPopup>({Forever(), fill}, {Forever(), [onCompleted] { Show(onCompleted); }});
}

void RewardPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 840, .height = 960});
  Node& stage = AddRewardStage(body, AcrossTop(320, 560, 36), kit::Sun);
  m_RewardView = stage.Add<NewRewardView>("RewardView", Sized({620, 430}));
  kit::PopIn(m_RewardView->GetNode(), 0.2);
  m_Confirm = kit::Button(body, "Confirm", kit::Green, AtBottom(112, {440, 136}));
}

void RewardPopup::OnAwake() {
  SetCanClose(false);
  m_Confirm->SetText(LocaleManager::Get("UI_BT_13007"));
  OnTap(m_Confirm, *this, [this] { Confirm(); });
}

void RewardPopup::OnStart() {
  UpdateTitle();
  UpdateReward();
}

void RewardPopup::UpdateReward() { ShowReward(*m_RewardView, Item().Reward.get(), "+"); }

void RewardPopup::Confirm() {
  // Hidden rather than closed, since the popup still owns the reward and the callback; it closes
  // once the card pack panel calls back.
  SetActive(false);
  const auto close = [this] {
    SetActive(true);
    Close();
  };
  CardPackOpenPanel::Open(Item().Reward, {*this, close});
}

}  // namespace orbit
