// The curtain of streaking stars that a rocket draws over the screen between two planets. It survives scene loads.
#pragma once

#include "ui/view.h"

namespace orbit {

class PlanetMoveLoading : public Component {
 public:
  // Calls back when the screen is covered. While the curtain is up it does nothing, and never calls back.
  static Task<> Show(Callback<> callback);
  static void Hide();
  // Null until it is first shown.
  static PlanetMoveLoading* Instance();

 private:
  void Build() override;
  void Awake() override { SetActive(false); }
  Tween& Sweep(float fromAlpha, float fromY, float toY);

  Node* m_Root = nullptr;
  Node* m_Rocket = nullptr;
  Tween m_Sweep;
};

}  // namespace orbit
