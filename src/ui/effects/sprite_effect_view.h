// Flashes a sprite over a dimmed screen for a second and a half.
#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/image.h"

namespace orbit {

class SpriteEffectView : public Component {
 public:
  void Initialize();
  void Show(const Sprite& sprite, Callback<> onCompleted);

 private:
  void Build() override;
  void Awake() override { Initialize(); }

  Node* m_Blind = nullptr;
  Node* m_Layout = nullptr;
  Image* m_Image = nullptr;
};

}  // namespace orbit
