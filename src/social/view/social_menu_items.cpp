/*
 * Each entry's Start gives its button a label from a text id and an action that opens its popup.
 * The news and gift entries also hand their badge a function that asks a manager for the current
 * count.
 */
#include "social/view/social_menu_items.h"

#include "social/view/gift_popup.h"
#include "social/view/invite_friends_popup.h"
#include "social/view/leaderboard_popup.h"
#include "social/view/news_popup.h"

namespace orbit {

void NewsMenuItem::Start() {
  m_Button->SetText(LocaleManager::Get("UI_TITLE_11008"));
  m_Badge->Follow([] { return NewsManager::Instance().BadgeCount(); });
  // Unlike the other entries, this one opens without a click.
  m_Button->OnClick().Subscribe(*this, [this] {
    // The event goes out, with no value, before the popup is opened.
    m_Event(std::nullopt);
    PopupManager::Open<NewsPopup>();
  });
}

void GiftMenuItem::Start() {
  m_Badge->Follow([] { return GiftManager::Instance().BadgeCount(); });
  Offer("UI_TITLE_11009", [] { PopupManager::Open<GiftPopup>(); });
}

void InviteMenuItem::Start() { Offer("UI_TITLE_11010", InviteFriendsPopup::OpenOrOfferLink); }

void LeaderboardMenuItem::Start() {
  Offer("UI_TITLE_11011", [] { PopupManager::Open<LeaderboardPopup>(); });
}

}  // namespace orbit
