/*
 * Shows card packs one after another, each followed by any completed collections. Within a pack,
 * OnRefresh deals a turn of cards face down, a first tap flips them, and a later tap moves
 * m_FirstCard on to deal the next turn or close. m_CardOpenSequence holds the state: empty means
 * that the cards still wait to be flipped.
 */
#include "card/view/card_pack_open_panel.h"

#include "card/model/card_manager.h"
#include "card/view/card_collection_complete_panel.h"
#include "card/view/card_view.h"
#include "slot/view/reward_view.h"

namespace orbit {

using enum CardView::CardStateType;

Task<> CardPackOpenPanel::Open(RewardList list, Callback<> onCompleted) {
  for (const auto& reward : list) {
    const auto pack = std::dynamic_pointer_cast<CardPackItemModel>(reward);
    if (!pack) continue;
    LoadingIndicator::Show();
    const auto fill = [pack](CardPackOpenPanel& panel) { panel.CardPack = pack; };
    // Awaited, so the next pack does not open over this one.
    co_await PanelManager::Open<CardPackOpenPanel>({Forever(), fill});
    co_await CardCollectionCompletePanel::Show();
  }
  onCompleted();
}

Task<> CardPackOpenPanel::Open(std::shared_ptr<IReward> reward, Callback<> onCompleted) {
  return Open(RewardList{std::move(reward)}, std::move(onCompleted));
}

Task<> CardPackOpenPanel::Preload() {
  try {
    for (const auto& card : CardPack->Items()) co_await LoadCardPicture(card->Id());
  } catch (const std::exception&) {
    // The cards are the player's already, so they are shown anyway. Each asks for its picture again.
  }
}

void CardPackOpenPanel::OnStart() {
  LoadingIndicator::Hide();
  m_Touch->SetText(LocaleManager::Get("UI_BT_13020"));
  m_Touch->OnClick().Subscribe(*this, [this] { Touch(); });
  m_Recycler->SetActive(false);
}

std::span<const std::shared_ptr<CardModel>> CardPackOpenPanel::Turn() const {
  const auto rest = std::span(CardPack->Items()).subspan(m_FirstCard);
  // A turn is limited by the number of views. With 10 views, a pack of 12 gives 10 cards and then
  // 2. Past the last card the span is empty, which tells Touch to close.
  return rest.first(std::min(rest.size(), m_CardViews.size()));
}

void CardPackOpenPanel::OnRefresh() {
  m_Title->SetText(CardPack->Name());
  m_Pack->SetSprite(GetItemSprite(CardPack->Type()));
  // All views go back to the inactive recycler first, so those that a smaller turn does not need
  // disappear from the table.
  for (CardView* view : m_CardViews) view->GetNode().SetParent(*m_Recycler);

  const auto cards = Turn();
  const Node* layout =
      *std::ranges::find_if(m_Layouts, [&](const Node* slots) { return slots->Children().size() >= cards.size(); });
  for (size_t index = 0; index < cards.size(); ++index) {
    const CardModel& card = *cards[index];
    Node& slot = *layout->Children()[index];
    CardView& view = *m_CardViews[index];
    view.GetNode().SetParent(slot);
    view.Show(card, Back);
    view.SetAmount(card.Amount());
    view.UpdateCardFX();
    view.SetIsNew(!CardManager::Instance().IsHadCard(card.Id()));
    Deal(view.GetNode(), index);
  }
}

void CardPackOpenPanel::Touch() {
  if (!m_CardOpenSequence) return Flip();
  const auto views = std::span(m_CardViews).first(Turn().size());
  // m_AllOpen only says that each flip has been started. The state check also waits for the last
  // card to reach Front, and earlier taps do nothing.
  if (!m_AllOpen || !std::ranges::all_of(views, [](CardView* view) { return view->CardState() == Front; })) return;

  // Emptied so that the next tap flips the new turn.
  m_CardOpenSequence.reset();
  PlayButtonSound();
  m_FirstCard += views.size();
  if (Turn().empty()) return Close();
  Refresh();
}

void CardPackOpenPanel::Flip() {
  // Still true from the previous turn, if there was one.
  m_AllOpen = false;
  Sequence& flips = m_CardOpenSequence.emplace(*this);
  for (CardView* view : std::span(m_CardViews).first(Turn().size())) {
    // The pause comes before each flip, so three cards start at 0.3, 0.6 and 0.9 seconds.
    flips.AppendInterval(0.3).AppendCallback([view] { view->PlayAnimationNCardState(ClipFronting); });
  }
  flips.OnComplete({*this, [this] { m_AllOpen = true; }});
}

}  // namespace orbit
