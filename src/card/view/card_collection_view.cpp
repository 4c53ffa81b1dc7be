/*
 * Draws a collection as a grey back or as a front with frame, photo and name. SetIsLocked shows
 * one and hides the other.
 */
#include "card/view/card_collection_view.h"

#include "ui/kit/kit.h"

namespace orbit {

void CardCollectionView::Build() {
  Image* back = kit::Picture(GetNode(), "Back", "album/back", Sized(kCardSize));
  back->SetGrey(true);
  m_Back = &back->GetNode();

  m_Front = &GetNode().AddChild("Front", Sized(kCardSize));
  for (const float angle : {7.f, -6.f})
    kit::Picture(*m_Front, "Pile", "album/back", Inset(4))->GetNode().SetAngle(angle);
  m_Frame = m_Front->Add<CardFrameView>("Frame");
  m_Photo = AddCardPhoto(*m_Front);
  m_Label = AddCardName(*m_Front);
}

void CardCollectionView::Load(int id) {
  // Hidden first, so that a reused view does not show the previous photo while the new one loads.
  m_Photo->SetActive(false);
  ShowCardPicture(m_Load.Renew(), m_Photo, id);
}

void CardCollectionView::SetIsLocked(bool locked) {
  m_Front->SetActive(!locked);
  m_Back->SetActive(locked);
}

}  // namespace orbit
