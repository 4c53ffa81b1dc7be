// Moves the game screen's tall layout so that one of its three layers fills the view, on a swipe or on request.
#pragma once

#include <array>

#include "engine/motion/tween.h"
#include "engine/ui/pointer.h"
#include "ui/menu_type.h"

namespace orbit {

class LayoutTransition : public PointerHandler {
 public:
  // That of the game screen. Throws in any other scene.
  static LayoutTransition& Current();

  // Asked before every animated move.
  std::function<bool(MenuType)> Validate;

  void GoToLayout(MenuType type, bool isAnimation);
  void GoToLayout(int index, bool isAnimation);
  MenuType Layer() const { return m_Layers[m_Index]; }
  bool IsPlaying() const { return m_IsPlaying; }

  // The layer left, whether the move is animated, and the layer it goes to.
  const Signal<MenuType, bool, MenuType>& OnBeginEvent() const { return m_BeginEvent; }
  // The layer reached, and whether the move was animated.
  const Signal<MenuType, bool>& OnEndEvent() const { return m_EndEvent; }

  bool TakesDrag(const PointerEvent&) const override { return true; }
  void OnBeginDrag(const PointerEvent&) override { m_Dragging = true; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { OnDrag(event); }

 private:
  void Build() override;
  float TargetY() const;

  double m_Duration = 1.5;
  float m_Threshold = 100;
  std::array<MenuType, 3> m_Layers{MenuType::SPECIAL_PLANET, MenuType::MAIN, MenuType::PLANET};
  bool m_Dragging = false;
  bool m_IsPlaying = false;
  int m_Index = 0;
  Tween m_Move;
  Signal<MenuType, bool, MenuType> m_BeginEvent;
  Signal<MenuType, bool> m_EndEvent;
};

}  // namespace orbit
