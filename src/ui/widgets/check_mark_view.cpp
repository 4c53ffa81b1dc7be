/*
 * Builds a row that takes taps over its whole node. A tap leaves the check as it is; whoever
 * listens to OnClick calls SetIsCheck.
 */
#include "ui/widgets/check_mark_view.h"

#include "ui/kit/kit.h"

namespace orbit {

void CheckMarkView::Build() {
  GetNode().Attach<Image>("ui/row");
  m_Button = kit::MakeTappable(GetNode());
  Node& box = kit::Picture(GetNode(), "Box", "ui/round", AtLeft(76, {76, 76}, 3), kit::Sand)->GetNode();
  m_Check = kit::Picture(box, "Check", "ui/check", Centered({6, 8}, {96, 96}));
  m_Label = kit::Text(GetNode(), "Label", kit::Paper.Left(), Stretched({150, 6, 30, 0}));
}

}  // namespace orbit
