/*
 * Puts a card view into a tappable node, and for a chosen card adds an outline that shows while
 * the place is empty.
 */
#include "card/view/card_slot_view.h"

#include "ui/kit/kit.h"

namespace orbit {

void CardSlotView::Build() {
  m_Button = kit::MakeTappable(GetNode());
  m_CardView = GetNode().Add<CardView>("CardView", Sized(kCardSize));
  // The card keeps its layout size and is scaled as a whole: a slot 178 high gives 178 / 356 =
  // 0.5.
  m_CardView->GetNode().SetScale(GetNode().Size().y / kCardSize.y);
  m_Check = kit::Picture(m_CardView->GetNode(), "Check", "album/chosen", Stretched());
  SetIsChecked(false);
}

void CardSelectedView::Build() {
  m_Background = kit::Picture(GetNode(), "Background", "album/place", Stretched());
  CardSlotView::Build();
}

void CardSelectedView::Show(const ICard* card) {
  m_Background->SetActive(!card);
  m_CardView->SetActive(card != nullptr);
  m_Button->SetInteractable(card != nullptr);
  if (card) m_CardView->ShowFront(*card);
}

}  // namespace orbit
