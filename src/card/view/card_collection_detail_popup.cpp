/*
 * Pages through the album's collections and shows the cards, rewards and completion of the one at
 * CollectionIndex. Turning a page and closing both mark the cards of the page being left as seen;
 * opening a card's details does not. CollectionIndex must name an existing collection before the
 * first refresh.
 */
#include "card/view/card_collection_detail_popup.h"

#include "card/model/card_collection_manager.h"
#include "card/view/card_detail_panel.h"
#include "card/view/card_slot_view.h"
#include "foundation/collections.h"
#include "slot/view/reward_row.h"

namespace orbit {
namespace {

const CardCollectionManager& Album() { return CardCollectionManager::Instance(); }

}  // namespace

void CardCollectionRewardView::SetType(ItemType type) { m_RewardView->SetType(type); }

void CardCollectionRewardView::SetText(std::string text) { m_RewardView->SetText(std::move(text)); }

void CardCollectionDetailPopup::OnAwake() {
  ForEach(m_ItemViews, [this](const CardSlotView* slot, int index) {
    // Only the slot's index is kept. Select looks it up in the collection on show at the time of
    // the tap, so one subscription serves every page.
    slot->OnClick().Subscribe(*this, [this, index] {
      PlayButtonSound();
      Select(index);
    });
  });
  // When no other collection is unlocked the index comes back unchanged, and the same page is
  // simply marked seen and redrawn.
  OnTap(m_ArrowLeft, *this, [this] { TurnTo(Album().PreviousIndex(CollectionIndex)); });
  OnTap(m_ArrowRight, *this, [this] { TurnTo(Album().NextIndex(CollectionIndex)); });
}

void CardCollectionDetailPopup::OnRefresh() {
  const auto collection = Album().Find(CollectionIndex);
  SetTitle(collection->Name());
  m_Label->SetText(LocaleManager::Get(collection->IsCompleted() ? "UI_DESC_12029" : "UI_DESC_12067"));
  ShowRewards(m_RewardViews, collection->Reward());
  for (CardCollectionRewardView* view : m_RewardViews) view->SetIsChecked(collection->IsCompleted());

  ForEach(m_ItemViews, [&](CardSlotView* slot, int index) {
    const auto card = Find(collection->Items(), index);
    // Slots past the last card are hidden: a collection of 7 uses indexes 0 to 6.
    slot->SetActive(card != nullptr);
    if (card) slot->GetCardView().ShowOwned(*card);
  });
}

bool CardCollectionDetailPopup::IsClosed() {
  HideNew();
  return true;
}

void CardCollectionDetailPopup::TurnTo(int index) {
  // This must come before the index changes, or the marks of the next page would be cleared before
  // it is drawn.
  HideNew();
  CollectionIndex = index;
  Refresh();
}

void CardCollectionDetailPopup::Select(int index) {
  const auto card = Find(Album().Find(CollectionIndex)->Items(), index);
  if (!card) return;
  // Copies may have been sent away by the time the panel closes.
  PanelManager::Open<CardDetailPanel>({*this, [card](auto& panel) { panel.Card = card; }},
                                      {*this, [this] { Refresh(); }});
}

void CardCollectionDetailPopup::HideNew() {
  const auto collection = Album().Find(CollectionIndex);
  // Cards that are not owned, or whose stored count already matches, cost no write here.
  for (const auto& card : collection->Items()) card->SetNew(false);
}

}  // namespace orbit
