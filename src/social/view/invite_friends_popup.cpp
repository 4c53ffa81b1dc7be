/*
 * Sends invitations through Facebook and remembers whether one went out. OpenOrOfferLink ends in
 * Open, which needs a Facebook login. Invite sets m_IsInvited before it closes the popup, because
 * the callback given in Open reads it to decide on an advert.
 */
#include "social/view/invite_friends_popup.h"

#include "account/model/facebook_manager.h"
#include "account/view/facebook_linked_popup.h"
#include "app/services/config_manager.h"
#include "shop/model/advert_manager.h"
#include "slot/model/user_manager.h"
#include "slot/view/reward_view.h"
#include "social/model/friend_command.h"
#include "social/model/friend_manager.h"

namespace orbit {

void InviteFriendsPopup::Open(bool isWatch) {
  if (!FacebookManager::IsLoggedIn()) return;
  PopupManager::Open<InviteFriendsPopup>({}, {Forever(), [isWatch](InviteFriendsPopup& popup) {
                                                if (isWatch && !popup.IsInvited()) AdvertManager::Instance().Watch();
                                              }});
}

Task<> InviteFriendsPopup::OpenOrOfferLink() {
  if (!FacebookManager::IsLoggedIn()) {
    if (!(co_await PopupManager::Open<FacebookLinkedPopup>())->IsLinked) co_return;
  }
  // Open checks the login once more, so a link that leaves Facebook logged out shows nothing.
  Open(false);
}

void InviteFriendsPopup::OnAwake() {
  m_Invite->SetText(LocaleManager::Get("UI_BT_13034"));
  OnTap(m_Invite, *this, [this] { Invite(); });
}

void InviteFriendsPopup::OnRefresh() {
  const int spins = UserManager::Instance().InviteSpin();
  const int friends = FriendManager::Instance().Count();
  SetTitle(LocaleManager::Get("UI_TITLE_11010"));
  // The last argument chooses the text: 0 for the friend count against its limit, 1 for the spins
  // on offer.
  m_Messages->SetValue("Label", LocaleManager::Get("UI_DESC_12054", friends, ConfigManager::FriendLimitCount), 0);
  m_Messages->SetValue("Label", LocaleManager::Get("UI_MSG_14023", spins), 1);
  m_RewardView->SetType(ItemType::SPIN);
  m_RewardView->SetText("+" + FormatNumber(spins));
}

Task<> InviteFriendsPopup::Invite() {
  const std::vector<std::string> ids = co_await FacebookManager::AppRequest();
  // An empty id list or a false answer from the command leaves the popup open, so the player can
  // tap again.
  if (ids.empty() || !co_await WhileBusy(FriendCommand::Invite(ids))) co_return;
  m_IsInvited = true;
  Close();
}

}  // namespace orbit
