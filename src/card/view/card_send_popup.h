// Lets the player choose up to five spare cards, and sends one copy of each to a friend.
#pragma once

#include "card/model/card_model.h"
#include "card/view/card_slot_view.h"
#include "slot/model/user.h"
#include "ui/widgets/grid_cell_view.h"
#include "ui/windows/popup.h"

namespace orbit {

// One column of the cards to choose from.
class SelectCardCellView : public GridCellView<CardSlotView> {
 public:
  static constexpr int kTiles = 2;
  static constexpr float kSize = 240;

 private:
  void Build() override;
};

class CardSendPopup : public Popup<CardSendPopup> {
 public:
  std::shared_ptr<IUser> Target;

  // Whether the server took the cards.
  bool IsSend() const { return m_IsSend; }

 private:
  void Build() override;
  void OnAwake() override;
  void OnStart() override { m_Scroller->Reload(); }
  void OnRefresh() override;

  void UpdateCellView(CardSlotView& item, int index);
  void Select(int index);
  void Deselect(int index);
  Task<> Send();

  Label* m_CollectionHeader = nullptr;
  Label* m_CollectionMessage = nullptr;
  Label* m_SelectionHeader = nullptr;
  ScrollList* m_Scroller = nullptr;
  std::vector<CardSelectedView*> m_SelectedViews;
  ExpandButton* m_Send = nullptr;
  CardList m_Items;
  CardList m_SelectedItems;  // In the order chosen.
  bool m_IsSend = false;
};

}  // namespace orbit
