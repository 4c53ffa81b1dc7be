// Announces an attack on the slot screen: rockets cross a dimmed screen for a second and a half.
#pragma once

#include "ui/view.h"

namespace orbit {

class Animator;

class AttackEffectView : public Component {
 public:
  void Show(Callback<> onCompleted);

 private:
  void Build() override;
  void Awake() override { SetShown(false); }
  void SetShown(bool isShown);
  void Complete();

  Image* m_Blind = nullptr;
  Node* m_Layout = nullptr;
  Animator* m_Animator = nullptr;
  Tween m_Sequence;
  Callback<> m_Completed;
};

}  // namespace orbit
