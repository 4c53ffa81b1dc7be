/*
 * Shows another player's profile, coins, stars and planet. UserId must be set before the panel
 * opens, because Preload fetches the player by it. OnRefresh then fills the views from the fetched
 * m_User, which it reads without a null test.
 */
#include "planet/view/user_planet_panel.h"

#include "account/model/user_command.h"
#include "planet/model/planet_model.h"
#include "planet/view/planet_kit.h"
#include "planet/view/planet_object.h"
#include "slot/model/user_model.h"
#include "ui/widgets/profile_view.h"

namespace orbit {

static const RegisterPanel<UserPlanetPanel> kTemplate;

void UserPlanetPanel::Build() {
  Node& page = kit::Page(*this);
  m_PlanetObject = kit::Globe(page, {0, -160}, 1);
  m_PlanetName = kit::Plate(page, "PlanetName", kit::Violet, AtBottom(200, {640, 124}));
  Node& card = kit::Board(page, "Player", AtTop(220, {960, 310}));
  m_ProfileView = card.Add<ProfileView>("ProfileView", AtLeft(120, {190, 190}));
  m_UserName = kit::Text(card, "UserName", kit::PaperHeading.Left(), AtLeft(530, {580, 80}, 54));
  m_Coins = kit::Counter(card, "Coins", "icon/coin", AtLeft(445, {390, 72}, -46));
  m_Stars = kit::Counter(card, "Stars", "icon/star", AtLeft(778, {200, 72}, -46));
  m_Close = kit::PageClose(page);
}

// The panel's content depends on this wait: m_User is null until the answer arrives, and User()
// returns null until then as well.
Task<> UserPlanetPanel::Preload() { m_User = co_await UserCommand::GetUserInfo(UserId); }

void UserPlanetPanel::OnStart() {
  OnTap(m_Close, *this, [this] { Close(); });
}

// Reads everything from m_User and fetches nothing, so refreshing again shows the same answer.
void UserPlanetPanel::OnRefresh() {
  m_ProfileView->SetValue(m_User->ProfilePath());
  m_UserName->SetPlainText(m_User->UserName());
  m_Coins->SetText(FormatNumber(m_User->Coin()));
  m_Stars->SetText(FormatNumber(m_User->Star()));
  m_PlanetObject->Load(m_User->Planet(), true);
  // A player may have no planet. The name plate is then hidden and its text left alone, since
  // there is no planet to ask for a name.
  m_PlanetName->SetActive(m_User->Planet() != nullptr);
  if (m_User->Planet()) m_PlanetName->SetText(m_User->Planet()->Name());
}

}  // namespace orbit
