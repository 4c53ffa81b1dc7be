/*
 * Runs the side menu and the button that opens it. Start wires the taps, the entries and the
 * watches; Show swaps the button for the window, and Hide brings the button back through the
 * window's callback. The ways of closing the menu all go through Hide, so the button returns after
 * each of them.
 */
#include "app/scenes/ui_menu.h"

#include "account/model/account_manager.h"
#include "account/view/facebook_linked_popup.h"
#include "app/services/game_manager.h"
#include "app/services/input_manager.h"
#include "event/model/daily_bonus_manager.h"
#include "planet/model/planet_manager.h"
#include "planet/model/special_planet_manager.h"
#include "slot/model/machine_manager.h"
#include "social/model/gift_manager.h"
#include "social/model/news_manager.h"
#include "ui/transitions/layout_transition.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/widgets/menu_item.h"
#include "ui/widgets/menu_window_view.h"

namespace orbit {
namespace {

// Serves both as the watched value and as the number shown, so a source added here reaches the
// badge and its updates together.
int BadgeSum() {
  return DailyBonusManager::Instance().BadgeCount() + NewsManager::Instance().BadgeCount() +
         GiftManager::Instance().BadgeCount() + PlanetManager::Instance().BadgeCount() +
         SpecialPlanetManager::Instance().BadgeCount();
}

}  // namespace

void UIMenu::Start() {
  // Starts closed and without animation; the tutorial's watch below is set up afterwards and
  // governs the button too.
  Hide(false);
  OnTap(m_Button, *this, [this] {
    if (MachineManager::Instance().IsValid()) Show();
  });
  m_Close->OnClick().Subscribe(*this, [this] { OnClickBack(); });
  m_View->OnBlindClick().Subscribe(*this, [this] { OnClickBack(); });
  Watch(*this, TutorialManager::IsActive, [this](bool isRunning) { m_Button->SetActive(!isRunning); });
  UpdateBadge();
  Watch(*this, BadgeSum, [this] { UpdateBadge(); });

  m_Login->SetText(LocaleManager::Get("UI_BT_13011"));
  OnTap(m_Login, *this, [this] { LinkFacebook(); });
  for (MenuItem* item : GetNode().GetAll<MenuItem>()) {
    item->SetEvent({*this, [this](std::optional<MenuType> layer) {
                      Hide(true);
                      // An entry that leads to no layer passes an empty value, and then the menu
                      // only closes.
                      if (layer) LayoutTransition::Current().GoToLayout(*layer, true);
                    }});
  }

  InputManager::Instance().AddEvent(*this, [this] {
    // Returns false only when the input was used up in closing the menu; with the menu shut it
    // does nothing and returns true.
    if (!m_View->IsOpen()) return true;
    Hide(true);
    return false;
  });
}

void UIMenu::Show() {
  m_Button->SetActive(false);
  m_View->Show();
  // Decided at each opening, since the account may have been linked since the last one.
  m_Login->SetActive(GameManager::Instance().PlatformType() != PlatformType::FACEBOOK);
}

void UIMenu::Hide(bool isAnimation) {
  m_View->Hide(isAnimation, {*this, [this] { m_Button->SetActive(true); }});
}

void UIMenu::OnClickBack() {
  PlayButtonSound();
  Hide(true);
}

void UIMenu::UpdateBadge() { m_Badge->SetValue(BadgeSum()); }

Task<> UIMenu::LinkFacebook() {
  Hide(true);
  // Without a successful link the popup is not opened; the menu is already closed by then.
  if (!co_await AccountManager::Instance().Link(PlatformType::FACEBOOK)) co_return;
  PopupManager::Open<FacebookLinkedPopup>({*this, [](FacebookLinkedPopup& popup) { popup.IsLinked = true; }});
}

}  // namespace orbit
