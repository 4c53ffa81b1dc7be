// The pieces that a card, and a collection's picture, are made of.
#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace orbit {

// A card is laid out at this size. Scale its node to show it at another.
inline constexpr Vec2 kCardSize{256, 356};
inline constexpr int kCardColors = 6;

Task<Sprite> LoadCardPicture(int cardId);
// Shows a card's picture when it is there, unless `load` has been renewed for a newer one by then.
Task<> ShowCardPicture(const Scope& load, Image* photo, int cardId);

// The places of the picture and of the name on a card's face.
Image* AddCardPhoto(Node& front);
Label* AddCardName(Node& front);

// The frame of a colour.
class CardFrameView : public Component {
 public:
  // In a gold frame every colour looks the same.
  explicit CardFrameView(bool isGold = false) : m_IsGold(isGold) {}

  // From 1. A colour without a sprite changes nothing.
  void SetIndex(int index);

 private:
  void Build() override;

  bool m_IsGold;
  Image* m_Image = nullptr;
  std::vector<Sprite> m_Sprites;
  int m_Index = 1;
};

// A row of lit stars, each on a dark one.
class CardStarView : public Component {
 public:
  void SetStarCount(int count);

 private:
  void Build() override;

  int m_StarCount = 0;
  Node* m_OnStarRoot = nullptr;
  Node* m_OffStarRoot = nullptr;
  std::vector<Image*> m_OnStarImages;
  std::vector<Image*> m_OffStarImages;
};

// A card without a look.
class CardObject : public Component {
 public:
  void SetIsLocked(bool) {}
  void Load(int) {}
};

}  // namespace orbit
