// The gift box's two tabs of spins: those that friends have sent, and the friends who can still be sent one.
#pragma once

#include "slot/model/user_model.h"
#include "ui/view.h"

namespace orbit {

class CellView;
class ReceivedItemCellView;
class ScrollList;
class SendItemCellView;

// A list that opens with the invitation row, over a counter and a button that does them all.
class SpinGiftLayout : public Component {
 public:
  // With `reset` the list goes back to its top.
  void Refresh(bool reset);

 protected:
  void Build() override;
  void Awake() override;

  // Takes the players anew from the managers.
  virtual UserList Players() const = 0;
  virtual CellView& ShowPlayer(const UserModel& player) = 0;
  // The player of a row; the invitation row has none.
  const UserModel& PlayerOf(const CellView& row) const;
  void ShowCount(const char* id, int count, int limit);
  void ToastAll(std::string text);

  ScrollList* m_Scroller = nullptr;
  Label* m_Empty = nullptr;
  Label* m_Count = nullptr;
  ExpandButton* m_All = nullptr;

 private:
  UserList m_Items;
};

class SpinReceivedLayout : public SpinGiftLayout {
  void Awake() override;
  UserList Players() const override;
  CellView& ShowPlayer(const UserModel& player) override;
  Task<> Receive(ReceivedItemCellView* row);
  Task<> ReceiveAll();
};

class SpinSentLayout : public SpinGiftLayout {
  void Awake() override;
  UserList Players() const override;
  CellView& ShowPlayer(const UserModel& player) override;
  Task<> Send(SendItemCellView* row);
  Task<> SendAll();
};

}  // namespace orbit
