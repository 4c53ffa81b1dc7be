// A collection's picture: its main card under the collection's name.
#pragma once

#include "card/view/card_parts.h"

namespace orbit {

class CardCollectionView : public Component {
 public:
  // Takes a card's id. The newest load wins.
  void Load(int id);
  void SetIsLocked(bool locked);
  void SetColorType(int color) { m_Frame->SetIndex(color); }
  void SetText(std::string text) { m_Label->SetText(std::move(text)); }

 private:
  void Build() override;

  Node* m_Front = nullptr;
  Node* m_Back = nullptr;
  Image* m_Photo = nullptr;
  CardFrameView* m_Frame = nullptr;
  Label* m_Label = nullptr;
  Scope m_Load{*this};
};

}  // namespace orbit
