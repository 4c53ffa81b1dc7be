// Keeps each layer of the game screen as tall as the view.
#pragma once

#include "engine/ui/layout.h"

namespace orbit {

class LayoutResize : public Component {
 public:
  explicit LayoutResize(std::vector<LayoutElement*> elements) : m_Elements(std::move(elements)) {}

  void Resize(int width, int height);

 private:
  void Build() override { RequestUpdates(); }
  void Start() override { Update(); }
  void Update() override;

  std::vector<LayoutElement*> m_Elements;
  int m_ScreenWidth = 0;
  int m_ScreenHeight = 0;
};

}  // namespace orbit
