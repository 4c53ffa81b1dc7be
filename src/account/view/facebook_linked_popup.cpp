/*
 * Offers the Facebook link and stays for the message of success. IsLinked is the whole state: Link
 * sets it, OnRefresh draws the popup from it, and the callback receives its final value.
 */
#include "account/view/facebook_linked_popup.h"

#include "account/model/account_manager.h"
#include "app/services/config_manager.h"
#include "slot/view/reward_view.h"

namespace orbit {

void FacebookLinkedPopup::Open(Callback<bool> onClosed) {
  if (AccountManager::Instance().IsLinked(PlatformType::FACEBOOK)) return onClosed(true);
  PopupManager::Open<FacebookLinkedPopup>(
      {}, onClosed.Adapted<FacebookLinkedPopup&>([](FacebookLinkedPopup& popup) { return popup.IsLinked; }));
}

Task<bool> FacebookLinkedPopup::Offer() {
  const Promise<bool> answer;
  // Open may call back before it returns, so the promise can already be resolved when its task is
  // taken below.
  Open(Callback<bool>{Forever(), [answer](bool isLinked) { answer.Resolve(isLinked); }});
  return answer.GetTask();
}

void FacebookLinkedPopup::OnAwake() {
  m_Messages->SetValue("Label", LocaleManager::Get("UI_MSG_14011"), 1);
  m_Link->SetText(LocaleManager::Get("UI_BT_13011"));
  OnTap(m_Link, *this, [this] { Link(); });
  m_Confirm->SetText(LocaleManager::Get("UI_BT_13007"));
  OnTap(m_Confirm, *this, [this] { Close(); });
}

void FacebookLinkedPopup::OnRefresh() {
  const auto show = [](RewardView& view, ItemType type, const char* id, int64_t amount) {
    view.SetType(type);
    view.SetText(LocaleManager::Get(id, LocaleManager::GetNumberString(amount)));
  };
  show(*m_RewardViews[0], ItemType::SPIN, "UI_DESC_12101", ConfigManager::FacebookLinkedRewardSpin);
  show(*m_RewardViews[1], ItemType::COIN, "UI_DESC_12102", ConfigManager::FacebookLinkedRewardCoin);

  m_Link->SetActive(!IsLinked);
  m_Confirm->SetActive(IsLinked);
  // After success the confirm button is left to close the popup.
  SetCanClose(!IsLinked);
  SetTitle(LocaleManager::Get(IsLinked ? "UI_TITLE_11105" : "UI_TITLE_11104"));
  m_Messages->SetText(LocaleManager::Get(IsLinked ? "UI_MSG_14010" : "UI_MSG_14009"));
}

Task<> FacebookLinkedPopup::Link() {
  // The popup is hidden while the link runs. A failure closes it without showing it again, and the
  // callback gets false.
  SetActive(false);
  IsLinked = co_await AccountManager::Instance().Link(PlatformType::FACEBOOK);
  if (!IsLinked) co_return Close();
  SetActive(true);
  // Has to follow the change of IsLinked, from which OnRefresh picks the title, message and
  // buttons.
  Refresh();
}

}  // namespace orbit
