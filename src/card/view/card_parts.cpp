/*
 * Makes the shared pieces of a card's face: the picture, the name, the coloured frame and the row
 * of stars. Pictures load asynchronously by card id, while frames and stars are created once in
 * Build and then only switched.
 */
#include "card/view/card_parts.h"

#include "ui/kit/kit.h"

namespace orbit {

Task<Sprite> LoadCardPicture(int cardId) {
  return AssetAddressManager::LoadAssetAsync<Sprite>("card", std::to_string(cardId));
}

Task<> ShowCardPicture(const Scope&, Image* photo, int cardId) {
  photo->SetSprite(co_await LoadCardPicture(cardId));
  photo->SetActive(true);
  // Comes after SetSprite, because the native size is that of the sprite now shown.
  photo->SetNativeSize();
}

Image* AddCardPhoto(Node& front) { return kit::Picture(front, "Photo", {}, Centered({0, 35}, {216, 246})); }

// Large enough to be read on the smallest card, one chosen for sending.
Label* AddCardName(Node& front) {
  return kit::Text(front, "Label", kit::Small.Sized(39).Wrapped(), AtBottom(54, {232, 68}));
}

void CardFrameView::Build() {
  for (int color = 1; color <= kCardColors; ++color) {
    // Gold gets six equal entries too, so that SetIndex accepts 1 to 6 for either kind of frame.
    m_Sprites.emplace_back(m_IsGold ? "album/frame_gold" : fmt::format("album/frame_{}", color));
  }
  m_Image = kit::Picture(GetNode(), "Image", m_Sprites.front(), Stretched());
}

void CardFrameView::SetIndex(int index) {
  m_Index = index;
  // Colour 6 takes entry 5, while 0 and 7 leave the old sprite in place.
  if (m_Index < 1 || m_Index > std::ssize(m_Sprites)) return;
  m_Image->SetActive(true);
  m_Image->SetSprite(m_Sprites[m_Index - 1]);
}

void CardStarView::Build() {
  // 64 - 18 and 54 - 8 both give a step of 46, which keeps each lit star on its dark one.
  m_OffStarRoot = &kit::Row(GetNode(), "OffStarRoot", Stretched(), -18);
  m_OnStarRoot = &kit::Row(GetNode(), "OnStarRoot", Stretched(), -8);
  for (int index = 0; index < 5; ++index) {
    m_OffStarImages.push_back(kit::Picture(*m_OffStarRoot, "Star", "icon/star", Sized({64, 64}), kit::Ink));
    m_OnStarImages.push_back(kit::Picture(*m_OnStarRoot, "Star", "icon/star", Sized({54, 54})));
  }
  SetStarCount(0);
}

void CardStarView::SetStarCount(int count) {
  m_StarCount = count;
  for (int index = 0; index < std::ssize(m_OnStarImages); ++index) {
    m_OnStarImages[index]->SetActive(index < m_StarCount);
    // The dark stars follow the same count: 3 stars show three pairs and no empty places.
    m_OffStarImages[index]->SetActive(index < m_StarCount);
  }
}

}  // namespace orbit
