/*
 * Shows the current target on a card and opens the popup that offers others. The card follows
 * AttackManager: Start draws its target and OnTargetChanged redraws it, so the popup hands nothing
 * back here. Each button first fetches its list, then passes it to OpenTargets.
 */
#include "battle/view/attack_user_info.h"

#include "account/model/account_manager.h"
#include "battle/model/attack_command.h"
#include "battle/view/attack_target_popup.h"
#include "foundation/format.h"
#include "social/model/friend_command.h"
#include "social/model/friend_manager.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/widgets/profile_view.h"

namespace orbit {
namespace {

void OpenTargets(const Owner& opener, bool isRevenged, UserList users) {
  // Stays up until AttackTargetPopup::OnStart hides it, which bridges the gap between the request
  // and the popup.
  LoadingIndicator::Show();
  // The list is captured by copy, so the setup does not depend on this call's variables.
  PopupManager::Open<AttackTargetPopup>({opener, [isRevenged, users](AttackTargetPopup& popup) {
                                           popup.IsRevenged = isRevenged;
                                           popup.Users = users;
                                         }});
}

}  // namespace

void AttackUserInfo::Build() {
  Node& card = kit::Picture(GetNode(), "Card", "ui/slab_cream", AcrossTop(104, 208))->GetNode();
  m_ProfileView = card.Add<ProfileView>("ProfileView", AtLeft(116, {144, 144}, 10));
  m_UserName = kit::Text(card, "UserName", kit::PaperHeading.Left(), Stretched({214, 50, 290, 30}));
  m_Star = kit::Counter(card, "Star", "icon/star", AtRight(150, {210, 80}, 10))->GetItem<Label>("Label");

  Node& buttons = kit::Row(GetNode(), "Buttons", AcrossBottom(60, 120), 30);
  m_Revenge = kit::Button(buttons, "Revenge", kit::Red, "icon/rocket", Sized({400, 120}));
  m_Friends = kit::Button(buttons, "Friends", kit::Blue, "icon/friends", Sized({400, 120}));
}

void AttackUserInfo::Start() {
  InitRevenge();
  InitFriends();
  const AttackManager& attack = AttackManager::Instance();
  // AttackManager must have a target before this component starts, since it is dereferenced here.
  // The signal below covers later changes only.
  UpdateTarget(*attack.Target());
  attack.OnTargetChanged().Subscribe(*this, [this](const auto& target) { UpdateTarget(*target); });
}

void AttackUserInfo::InitRevenge() {
  // The tutorial is checked once, at Start, so the button does not come back by itself if the
  // tutorial ends while the card is up.
  m_Revenge->SetActive(!TutorialManager::IsActive());
  m_Revenge->SetText(LocaleManager::Get("UI_BT_13012"));
  OnTap(m_Revenge, *this, [this] { Revenge(); });
}

void AttackUserInfo::InitFriends() {
  m_Friends->SetActive(!TutorialManager::IsActive());
  m_Friends->SetText(LocaleManager::Get("UI_BT_13013"));
  OnTap(m_Friends, *this, [this] { Friends(); });
}

void AttackUserInfo::CloseChoice() {
  for (ExpandButton* button : {m_Revenge, m_Friends}) button->SetInteractable(false);
}

void AttackUserInfo::UpdateTarget(const IUser& target) {
  m_ProfileView->SetValue(target.ProfilePath());
  m_UserName->SetPlainText(target.UserName());
  m_Star->SetText(FormatNumber(target.Star()));
}

Task<> AttackUserInfo::Revenge() {
  std::optional<UserList> users = co_await WhileBusy(AttackCommand::GetRevenges());
  // No value means the request failed, and nothing opens. An empty list does go on: with no
  // revenges the popup still offers the random target.
  if (!users) co_return;
  // This must go to the front, because the popup takes row 0 for the random target.
  users->insert(users->begin(), AttackManager::Instance().RandomTarget());
  OpenTargets(*this, true, *users);
}

Task<> AttackUserInfo::Friends() {
  const bool isLinked = AccountManager::Instance().IsLinked(PlatformType::FACEBOOK);
  // An unlinked player skips the request but still gets the popup, which then shows its text for
  // that case. Only a failed request stops here.
  if (isLinked && !co_await WhileBusy(FriendCommand::GetList())) co_return;
  // Read after the wait, so that it sees the list as the request left it.
  const auto& friends = FriendManager::Instance().Items();
  OpenTargets(*this, false, {friends.begin(), friends.end()});
}

}  // namespace orbit
