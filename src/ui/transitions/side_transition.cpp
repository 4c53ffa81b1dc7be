/*
 * Slides the node between the position it was built at and the hidden x, with m_Slide holding the
 * latest move. Once FollowLayer is called, the layer signals of LayoutTransition drive Hide and
 * Show.
 */
#include "ui/transitions/side_transition.h"

#include "ui/transitions/layout_transition.h"

namespace orbit {

void SideTransition::Awake() {
  // Must be read before Hide moves the node, since Show returns to it.
  m_Position = GetNode().Position();
  Hide(false);
}

void SideTransition::Show(bool isAnimation) {
  m_Slide.Kill();
  m_Layout->SetActive(true);
  if (!isAnimation) return GetNode().SetX(m_Position.x);
  Slide(m_Position.x);
}

void SideTransition::Hide(bool isAnimation) {
  m_Slide.Kill();
  if (isAnimation) {
    // The group stays active until the slide ends, or it would vanish at once.
    Slide(m_Settings.Destination).OnComplete({*this, [this] { m_Layout->SetActive(false); }});
    return;
  }
  GetNode().SetX(m_Settings.Destination);
  m_Layout->SetActive(false);
}

Tween& SideTransition::Slide(float x) { return m_Slide = tween::MoveX(GetNode(), x, 0.2).SetEase(Ease::OutQuart); }

void SideTransition::FollowLayer(MenuType layer) {
  LayoutTransition::Current().OnBeginEvent().Subscribe(*this, [this, layer](MenuType from, bool animated, MenuType) {
    if (from == layer) Hide(animated);
  });
  LayoutTransition::Current().OnEndEvent().Subscribe(*this, [this, layer](MenuType reached, bool animated) {
    if (reached == layer) Show(animated);
  });
}

}  // namespace orbit
