// The minion screen. It shows a minion at play; none of its buttons but Back changes anything yet.
#pragma once

#include "ui/windows/panel.h"

namespace orbit {

class MinionPanel : public Panel<MinionPanel> {
 public:
  // When the next free meal is due. Nothing sets it.
  int64_t FreeTimestamp = 0;

  void OnClickBack();
  void OnClickFree();
  void OnClickXP();
  void OnClickLeft() {}
  void OnClickRight() {}
  void OnClickCollection() {}
  void OnClickSelection() {}
  void OnClickPaid() {}
  void OnClickTouch() {}

 private:
  void Build() override;
  void OnStart() override;
  void OnRefresh() override;

  ExpandButton* m_Free = nullptr;
};

}  // namespace orbit
