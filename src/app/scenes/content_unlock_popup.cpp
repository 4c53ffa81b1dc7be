/*
 * Shows the window for one unlocked feature and decides which features are due for it.
 * StartUnlockContent queues one check per feature, and ShowContent either passes on at once or
 * opens the popup, whose closing records the announcement and moves the sequence on. A step that
 * did not end in Next() would stop the chain and hold back onCompleted.
 */
#include "app/scenes/content_unlock_popup.h"

#include "app/services/cache_manager.h"
#include "foundation/collections.h"
#include "planet/model/special_planet_manager.h"
#include "slot/model/user_manager.h"

namespace orbit {
namespace {

using enum ContentUnlockType;

// The defaults are null so that UpdateMessages can tell an absent id and write an empty text for
// it.
struct Texts {
  const char* Headline = nullptr;
  const char* Explanation = nullptr;
};

// In the order of ContentUnlockType.
constexpr std::array<Texts, 6> kTexts{{
    {"UI_DESC_12201", "UI_DESC_12251"},
    {"UI_DESC_12202", "UI_DESC_12252"},
    {"UI_DESC_12203", "UI_DESC_12253"},
    {"UI_DESC_12205", "UI_DESC_12255"},
    {"UI_DESC_12204", "UI_DESC_12254"},
    {"UI_DESC_12206", "UI_DESC_12256"},
}};

}  // namespace

void ContentUnlockPopup::Announce(ContentUnlockType type, Callback<> onClosed) {
  PopupManager::Open<ContentUnlockPopup>({Forever(), [type](ContentUnlockPopup& popup) { popup.Type = type; }},
                                         {Forever(), onClosed});
}

void ContentUnlockPopup::OnAwake() {
  SetTitle(LocaleManager::Get("UI_TITLE_11127"));
  m_Confirm->SetText(LocaleManager::Get("UI_BT_13007"));
  OnTap(m_Confirm, *this, [this] { Close(); });
}

void ContentUnlockPopup::OnRefresh() {
  UpdateMessages();
  m_Image->SetSprite(Find(m_Sprites, Type));
  if (m_Image->GetSprite()) m_Image->SetNativeSize();
}

void ContentUnlockPopup::UpdateMessages() {
  const Texts texts = Find(kTexts, Type);
  const auto text = [](const char* id) { return id ? LocaleManager::Get(id) : ""; };
  m_Message->SetText("<color=#FFF000>" + text(texts.Headline) + "</color>\n" + text(texts.Explanation));
}

void GameManager::StartUnlockContent(Callback<> onCompleted) {
  m_Sequence.Clear();
  // AUTO_SPIN is announced by the tutorial and MINION by ShowMinion, so neither is queued here.
  for (const ContentUnlockType type : {BET_MULTIPLIER, CARD_COLLECTION, DAILY_BONUS, SPECIAL_PLANET}) {
    m_Sequence.Add([this, type] { ShowContent(type); });
  }
  m_Sequence.Start(std::move(onCompleted));
}

void GameManager::ShowMinion() { ShowContent(MINION); }

void GameManager::ShowContent(ContentUnlockType type) {
  const bool isDue = UserManager::Instance().Level() >= GetContent(type) &&
                     !CacheManager::Instance().GetBoolean(ContentKey(type), false);
  if (!isDue) return m_Sequence.Next();

  const auto goOn = [this, type] {
    // Written on closing, not on opening: a popup cut short by the end of the app leaves the
    // feature due.
    CacheManager::Instance().SetBoolean(ContentKey(type), true);
    if (type != SPECIAL_PLANET) return m_Sequence.Next();
    // The special planet also pays a reward, and the chain waits until that has been received.
    SpecialPlanetManager::Instance().ReceiveReward({*this, [this] { m_Sequence.Next(); }});
  };
  ContentUnlockPopup::Announce(type, {*this, goOn});
}

}  // namespace orbit
