// Acts on the back key, and shows a ripple wherever the screen is touched.
#pragma once

#include "foundation/scene_singleton.h"

namespace orbit {

class InputManager : public SceneSingleton<InputManager> {
 public:
  // A handler returns true to let the back key act, and false to take it. It ends with its owner.
  void AddEvent(const Owner& owner, std::function<bool()> handler);
  void RemoveEvent(const Owner& owner);
  void RemoveEvent(int index);
  void ClearEvent() { m_Handlers.clear(); }

 private:
  struct Handler {
    Life Owner;
    std::function<bool()> LetsThrough;
  };

  void Build() override;
  void Awake() override;
  void Back();
  void Show(Vec2 position);

  std::vector<Node*> m_Items;
  std::vector<Handler> m_Handlers;
};

}  // namespace orbit
