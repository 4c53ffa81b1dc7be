// The first row of the gift lists, which leads to inviting friends.
#pragma once

#include "social/view/player_cell_view.h"

namespace orbit {

class InviteCellView : public PlayerCellView {
  void Build() override;
  void Awake() override;

  ExpandButton* m_Invite = nullptr;
};

}  // namespace orbit
