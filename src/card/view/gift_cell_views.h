// The gift box's rows, for cards and spins alike: a gift to collect, and an offer to send one.
#pragma once

#include "social/view/player_cell_view.h"

namespace orbit {

class ReceivedItemCellView : public PlayerCellView {
 public:
  // Above 0, a lock with that level takes the button's place.
  void SetLevel(int level);
  void SetToast(std::string text);
  const Signal<>& OnReceive() const { return m_Receipt->OnClick(); }

 private:
  void Build() override;

  ExpandButton* m_Receipt = nullptr;
  ComponentGroup* m_Lcok = nullptr;
};

class SendItemCellView : public PlayerCellView {
 public:
  // Hides the card and the player's picture.
  void Hide();
  // Shows the card, whatever it is given.
  void SetIsCard(bool) { m_Card->SetActive(true); }
  void SetToast(std::string text);
  const Signal<>& OnSend() const { return m_Send->OnClick(); }

 private:
  void Build() override;

  Image* m_Card = nullptr;
  ExpandButton* m_Send = nullptr;
};

}  // namespace orbit
