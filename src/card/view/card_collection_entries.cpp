/*
 * Builds and wires two entries that open the same album panel. Both take their badge number from
 * BadgeCount and their lock state from kContent. The menu entry hands its action to
 * OfferOnceUnlocked, while the main screen's button checks the lock itself on each tap.
 */
#include "card/view/card_collection_entries.h"

#include "card/model/card_manager.h"
#include "card/view/card_collection_panel.h"
#include "slot/model/machine_manager.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/widgets/content_lock.h"

namespace orbit {
namespace {

constexpr ContentUnlockType kContent = ContentUnlockType::CARD_COLLECTION;

bool IsLocked() { return IsContentLocked(kContent); }

int BadgeCount() { return CardManager::Instance().BadgeCount(); }

}  // namespace

void CardCollectionMenuItem::Start() {
  m_Badge->Follow(BadgeCount);
  OfferOnceUnlocked("UI_TITLE_11005", kContent, [this] {
    m_Event(std::nullopt);
    PanelManager::Open<CardCollectionPanel>();
  });
}

void UICardCollection::Build() {
  const kit::SideButtonParts parts = kit::SideButton(GetNode(), "Button", m_Sprites[0]);
  m_Button = parts.Button;
  m_Icon = parts.Icon;
  m_Badge = parts.Badge;
}

void UICardCollection::Start() {
  m_Badge->Follow(BadgeCount);
  Watch(*this, IsLocked, [this](bool isLocked) {
    // The bool is the array index: locked gives 0, "icon/card_locked", and unlocked gives 1,
    // "icon/card".
    m_Icon->SetSprite(m_Sprites[!isLocked]);
    m_Button->GetNode().Get<PressEffect>()->IsOn = !isLocked;
  });
  OnTap(m_Button, *this, [this] {
    // Taps are dropped without a word during a tutorial or without a valid machine. Only after
    // that does a locked button explain itself.
    if (TutorialManager::IsActive() || !MachineManager::Instance().IsValid()) return;
    if (IsLocked()) return ExplainContentLock(kContent, m_Button->GetNode(), SpeechBubbleType::LEFT);
    PanelManager::Open<CardCollectionPanel>();
  });
}

}  // namespace orbit
