/*
 * Shows one of two entries in the right side group, the daily bonus or the advert, depending on
 * the player's spins. Start makes the first choice without animation, and the watch on the spin
 * count repeats it with animation.
 */
#include "slot/view/ui_main_right.h"

#include "app/services/config_manager.h"
#include "event/view/daily_bonus_entries.h"
#include "shop/view/ui_advertisement.h"
#include "slot/model/user_manager.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

bool IsAdvertDue() {
  const UserManager& user = UserManager::Instance();
  // The limit itself does not count as low: with a minimum of 10, the advert is due at 9 spins but
  // not at 10.
  return user.IsSpinAdVaild() && user.Spin() < ConfigManager::SpinAdViewMinAmount;
}

}  // namespace

void UIMainRight::Build() {
  m_Transition = kit::SideGroup(GetNode(), "Transition", Alignment::RIGHT);
  m_DailyBonus = m_Transition->Layout().Add<UIDailyBonus>("DailyBonus");
  m_Advertisement = m_Transition->Layout().Add<UIAdvertisement>("Advertisement");
}

void UIMainRight::Awake() { m_Transition->FollowLayer(MenuType::MAIN); }

void UIMainRight::Start() {
  Change(!IsAdvertDue(), false);
  Watch(*this, [] { return UserManager::Instance().Spin(); }, [this] { Change(!IsAdvertDue(), true); });
}

// Every call sets both entries, so they are never both asked to show.
void UIMainRight::Change(bool isDailyBonus, bool isTween) {
  if (isDailyBonus) {
    m_DailyBonus->Show(isTween);
    m_Advertisement->Hide(isTween);
  } else {
    m_DailyBonus->Hide(isTween);
    m_Advertisement->Show(isTween);
  }
}

}  // namespace orbit
