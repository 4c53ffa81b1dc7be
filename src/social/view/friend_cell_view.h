// A player's row in the picker of whom to send cards to.
#pragma once

#include "social/view/player_cell_view.h"

namespace orbit {

class FriendCellView : public PlayerCellView {
 public:
  void SetUserName(std::string name) { m_Label->SetPlainText(std::move(name)); }
  const Signal<>& OnSelect() const { return m_Select->OnClick(); }

 private:
  void Build() override;

  ExpandButton* m_Select = nullptr;
};

}  // namespace orbit
