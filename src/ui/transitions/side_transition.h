// Slides a group of side buttons off the screen and back. It starts hidden.
#pragma once

#include "engine/motion/tween.h"
#include "ui/menu_type.h"

namespace orbit {

struct SideTransitionSettings {
  // The anchored x of the hidden group.
  float Destination = 0;
};

class SideTransition : public Component {
 public:
  explicit SideTransition(SideTransitionSettings settings) : m_Settings(settings) {}

  // The group: put the buttons in here.
  Node& Layout() const { return *m_Layout; }

  // Each cancels the other's move.
  void Show(bool isAnimation);
  void Hide(bool isAnimation);

  // From now on, hides when the game screen leaves that layer and shows when it arrives there. Call it from Awake,
  // so as not to miss the first move.
  void FollowLayer(MenuType layer);

 private:
  void Build() override { m_Layout = &GetNode().AddChild("Layout"); }
  void Awake() override;
  Tween& Slide(float x);

  Node* m_Layout = nullptr;
  SideTransitionSettings m_Settings;
  Vec2 m_Position{0};
  Tween m_Slide;
};

}  // namespace orbit
