// The finger (or mouse) and the keys: who is under the pointer, and who hears of what it does.
#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace orbit {

struct PointerEvent {
  Vec2 Position;  // In the world.
  Vec2 PressPosition;
  Vec2 Delta;  // Since the last event.
};

// From the topmost node that catches the pointer, a press goes to the nearest handler at or above it that takes
// presses. Once the pointer has moved some way, the drag goes to the nearest that takes it, which cancels the press.
// Building a handler makes its node catch the pointer.
class PointerHandler : public Component {
 public:
  virtual bool TakesPress() const { return false; }
  // Whether it takes this press away from the handlers below it, as a list does while it is flung.
  virtual bool InterceptsPress() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  // Ends every press. `clicked` is false when it was cancelled or released somewhere else.
  virtual void OnPointerUp(const PointerEvent&, bool /*clicked*/) {}

  virtual bool TakesDrag(const PointerEvent&) const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  // Returns whether it used the turn of the wheel.
  virtual bool OnWheel(float /*notches*/) { return false; }

 protected:
  // Whether a press at `position` would come to this handler now. It no longer does once a window covers it.
  bool IsReachableAt(Vec2 position) const;

  void Build() override { GetNode().SetCatchesPointer(true); }
};

namespace Input {

inline constexpr std::string_view kBackKey = "Escape";

// The topmost active node at a point of the world that catches the pointer, minding sorting and clipping, or null.
Node* HitTest(Vec2 position);

// Every press, whatever it lands on.
const Signal<Vec2>& OnPressed();
// Keys go by their names: "Escape", "Return", "Backspace", "Space", "A", "1", "F1". While a text field has the focus,
// only the back key is told.
const Signal<std::string_view>& OnKeyDown();

// The window, or a driver in its place, feeds these. They take effect in the next frame's input step.
void MovePointer(Vec2 position);
void PressPointer(Vec2 position);
void ReleasePointer(Vec2 position);
void TurnWheel(Vec2 position, float notches);
void PressKey(std::string name);
void TypeText(std::string text);

}  // namespace Input
}  // namespace orbit
