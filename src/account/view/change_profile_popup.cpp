/*
 * Collects the pictures a player may choose, shows them in a grid and sends the confirmed one to
 * the server. The selected index drives both the highlighted tile and the confirm button.
 */
#include "account/view/change_profile_popup.h"

#include "account/model/facebook_manager.h"
#include "account/model/user_command.h"
#include "app/services/game_manager.h"
#include "app/services/resources_manager.h"
#include "data/asset_data_manager.h"
#include "slot/model/user_manager.h"
#include "ui/widgets/profile_view.h"

namespace orbit {
namespace {

std::vector<ProfileModel> Choices() {
  std::vector<ProfileModel> choices;
  // The Facebook picture comes first, and is offered only while the player's platform is Facebook.
  if (GameManager::Instance().PlatformType() == PlatformType::FACEBOOK) {
    choices.push_back({ProfileType::F, 0, FacebookManager::Picture()});
  }
  AssetDataManager::ForEach<ProfileData>([&](const ProfileData& row) {
    const std::string url = ResourcesManager::Instance().GetProfile(ProfileType::I, std::to_string(row.Id));
    choices.push_back({ProfileType::I, row.Id, url});
  });
  return choices;
}

}  // namespace

void ProfileSelectionView::SetProfile(const std::string& url) { m_ProfileView->SetValue(url); }

void ChangeProfilePopup::OnAwake() {
  const UserManager& user = UserManager::Instance();
  SetTitle(LocaleManager::Get("UI_TITLE_11121"));
  m_UserName->SetText(LocaleManager::Get("UI_DESC_12065", Label::Escape(user.UserName())));
  FeedGrid<ChangeProfileCellView>(
      *m_Scroller, *this, [this] { return std::ssize(m_Items); },
      [this](ProfileSelectionView& view, int index) { UpdateCellView(view, index); },
      [this](ProfileSelectionView&, int index) { Select(index); });
  m_Confirm->SetText(LocaleManager::Get("UI_BT_13007"));
  OnTap(m_Confirm, *this, [this] { Confirm(); });

  m_Items = Choices();
  m_Index.Subscribe(*this, [this](int index) { m_Confirm->SetInteractable(index != -1); });
  // The current picture is found by its path, the first match winning. A path that is not among
  // the choices gives -1, which leaves the confirm button disabled.
  const auto current = std::ranges::find(m_Items, user.ProfilePath(), &ProfileModel::ProfilePath);
  m_Index.Set(current == m_Items.end() ? -1 : current - m_Items.begin());
}

void ChangeProfilePopup::UpdateCellView(ProfileSelectionView& view, int index) {
  // A row has four tiles, so with 10 items the indexes 10 and 11 of the third row lie past the end
  // and are hidden.
  view.SetActive(index < std::ssize(m_Items));
  if (!view.IsActive()) return;
  view.SetProfile(m_Items[index].ProfilePath);
  view.SetIsFacebook(m_Items[index].ProfileType == ProfileType::F);
  view.SetIsSelected(index == m_Index.Value());
}

void ChangeProfilePopup::Select(int index) {
  PlayButtonSound();
  if (index == m_Index.Value()) return;
  m_Index.Set(index);
  m_Scroller->RefreshActiveCells();
}

Task<> ChangeProfilePopup::Confirm() {
  // The lookup throws on -1, so it relies on the button being disabled then.
  const ProfileModel& choice = m_Items.at(m_Index.Value());
  // Without success the popup stays open with its selection kept.
  if (co_await WhileBusy(UserCommand::Update(choice.ProfileType, choice.ProfileId), false)) Close();
}

}  // namespace orbit
