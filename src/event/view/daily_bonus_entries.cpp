/*
 * Leads to the same panel from the menu and from the main screen, with one lock test and one badge
 * count for both. The menu item leaves the lock to OfferOnceUnlocked; the button watches it to
 * change its looks, and tests it again on each tap.
 */
#include "event/view/daily_bonus_entries.h"

#include "event/model/daily_bonus_manager.h"
#include "event/view/daily_bonus_panel.h"
#include "slot/model/machine_manager.h"
#include "ui/kit/kit.h"
#include "ui/widgets/content_lock.h"

namespace orbit {
namespace {

constexpr ContentUnlockType kContent = ContentUnlockType::DAILY_BONUS;

bool IsLocked() { return IsContentLocked(kContent); }

int BadgeCount() { return DailyBonusManager::Instance().BadgeCount(); }

}  // namespace

void DailyBonusMenuItem::Start() {
  m_Badge->Follow(BadgeCount);
  OfferOnceUnlocked("UI_TITLE_11007", kContent, [this] {
    m_Event(std::nullopt);
    PanelManager::Open<DailyBonusPanel>();
  });
}

void UIDailyBonus::Build() {
  m_Transition = kit::SideGroup(GetNode(), "Transition", Alignment::RIGHT);
  const kit::SideButtonParts parts =
      kit::SideButton(m_Transition->Layout(), "Button", m_Sprites[0], AtBottom(140, kit::kSideButtonSize, -10));
  parts.Badge->Follow(BadgeCount);
  m_Button = parts.Button;
  m_Icon = parts.Icon;
}

void UIDailyBonus::Start() {
  Watch(*this, IsLocked, [this](bool isLocked) { SetIsLocked(isLocked); });
  OnTap(m_Button, *this, [this] {
    if (!MachineManager::Instance().IsValid()) return;
    // The button still takes taps while locked, so that it can explain the lock instead of opening
    // the panel.
    if (IsLocked()) return ExplainContentLock(kContent, m_Button->GetNode(), SpeechBubbleType::RIGHT);
    PanelManager::Open<DailyBonusPanel>();
  });
}

void UIDailyBonus::SetIsLocked(bool isLocked) {
  // The flag picks the picture: locked gives index 0, unlocked gives 1, so the order of m_Sprites
  // matters.
  m_Icon->SetSprite(m_Sprites[!isLocked]);
  m_Button->GetNode().Get<PressEffect>()->IsOn = !isLocked;
}

}  // namespace orbit
