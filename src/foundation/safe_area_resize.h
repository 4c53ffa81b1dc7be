// Keeps its node inside the screen's safe area.
#pragma once

#include "engine/scene/node.h"

namespace orbit {

class SafeAreaResize : public Component {
 public:
  void Resize();

 private:
  void Build() override { RequestUpdates(); }
  void OnEnable() override { Resize(); }
  void Update() override;

  int m_ScreenWidth = 0;
  int m_ScreenHeight = 0;
};

}  // namespace orbit
