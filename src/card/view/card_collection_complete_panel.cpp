/*
 * Shows the pending completion rewards one panel at a time, then calls back. Show fills each
 * panel's id and reward, and OnRefresh draws them.
 */
#include "card/view/card_collection_complete_panel.h"

#include "card/model/card_collection_manager.h"
#include "card/view/card_collection_view.h"
#include "slot/view/reward_row.h"

namespace orbit {

Task<> CardCollectionCompletePanel::Show(Callback<> onCompleted) {
  RewardGroups& pending = CardCollectionManager::Instance().CompletionReward();
  while (!pending.empty()) {
    // This is a copy because a pushed completion can add to the groups while the panel is open.
    const RewardGroups::Group entry = pending.front();
    const auto fill = [entry](CardCollectionCompletePanel& panel) { std::tie(panel.Id, panel.Reward) = entry; };
    co_await PanelManager::Open<CardCollectionCompletePanel>({Forever(), fill});
    // Removed only after the panel has ended; until then the entry still counts as waiting.
    pending.Remove(entry.first);
  }
  onCompleted();
}

void CardCollectionCompletePanel::OnStart() {
  m_ClickPossibleTime = Time::Now() + kCelebration;
  m_Close->OnClick().Subscribe(*this, [this] {
    if (Time::Now() <= m_ClickPossibleTime) return;
    PlayButtonSound();
    Close();
  });
  Celebrate();
}

void CardCollectionCompletePanel::OnRefresh() {
  m_Title->SetText(LocaleManager::Get("UI_TITLE_11125"));
  m_Label->SetText(LocaleManager::Get("UI_BT_13020"));
  ShowRewards(m_RewardViews, Reward);

  const auto collection = CardCollectionManager::Instance().FindById(Id);
  // For an id that the album lacks, the picture is hidden but the title and rewards are still
  // shown.
  m_CollectionView->SetActive(collection != nullptr);
  if (!collection) return;
  m_CollectionView->Load(collection->PhotoId());
  m_CollectionView->SetIsLocked(false);
  m_CollectionView->SetColorType(collection->ColorType());
  m_CollectionView->SetText(collection->Name());
}

}  // namespace orbit
