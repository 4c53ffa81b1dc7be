// The gift box's cards tab: an offer to send cards, and the card gifts that wait to be collected.
#pragma once

#include "card/model/card_model.h"
#include "ui/view.h"

namespace orbit {

class CellView;
class ScrollList;

class CardReceivedLayout : public Component {
 public:
  // Shows the gifts, from the top when `isReset`. Without a Facebook link it locks instead.
  void Refresh(bool isReset);
  void Lock();

 private:
  void Build() override;
  void Awake() override;
  void Bind(CellView& cell);
  CellView& GetCellView(int row);

  Task<> Send();
  void Receive(int row);
  void ReceiveAll();
  Task<> Collect(Task<CardList> command, bool isReset);

  ScrollList* m_Scroller = nullptr;
  Label* m_Empty = nullptr;
  ExpandButton* m_Receipt = nullptr;
};

}  // namespace orbit
