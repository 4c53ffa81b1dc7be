// A card that can be tapped, scaled to the height of its rectangle.
#pragma once

#include "card/view/card_view.h"
#include "engine/ui/button.h"

namespace orbit {

class CardSlotView : public Component {
 public:
  const Signal<>& OnClick() const { return m_Button->OnClick(); }
  CardView& GetCardView() const { return *m_CardView; }
  // Marks the card as chosen.
  void SetIsChecked(bool checked) { m_Check->SetActive(checked); }

 protected:
  void Build() override;

  Button* m_Button = nullptr;
  CardView* m_CardView = nullptr;

 private:
  Image* m_Check = nullptr;
};

// The place of a card chosen for sending. An empty one shows its outline and takes no taps.
class CardSelectedView : public CardSlotView {
 public:
  const Signal<>& OnDeselect() const { return OnClick(); }
  void Show(const ICard* card);

 private:
  void Build() override;

  Image* m_Background = nullptr;
};

}  // namespace orbit
