/*
 * Queues what the pointer and keys do, then turns it into calls on the handlers in the node tree.
 * The feeding functions store closures, and Dispatch runs them in order, so a press is matched
 * against the tree as it is then. A press opens the one shared gesture, moves update it and may
 * turn it into a drag, and the release closes it. Keys and text go to the focus callbacks or the
 * key signal.
 */
#include "engine/ui/pointer.h"

#include "engine/scene/stage.h"
#include "engine/ui/input_step.h"

namespace orbit::Input {
namespace {

constexpr float kDragDistance = 24;

// From a press to its release.
struct Gesture {
  PointerEvent Event;
  Ref<Node> Target;
  Ref<PointerHandler> Pressed;
  Ref<PointerHandler> Dragged;
  bool Travelled = false;
  bool IsDrag = false;
};

struct State {
  std::vector<std::function<void()>> Fed;
  std::optional<Gesture> Touch;
  Signal<Vec2> Pressed;
  Signal<std::string_view> KeyDown;
  Callback<std::string_view> FocusKey;
  Callback<std::string_view> FocusText;
};

State& Get() {
  static State& state = *new State;
  return state;
}

bool Covers(const Node& node, Vec2 position) {
  // The bounds rule out a node that is scaled to nothing, whose inverse would take every point to its pivot.
  return node.WorldBounds().Contains(position) && node.LocalRect().Contains(node.World().Inverse() * position);
}

struct Hit {
  Node* Target = nullptr;
  Sorting Depth;
};

void FindTopmost(Node& node, Vec2 position, Sorting depth, Hit& best) {
  depth = node.GetSorting().value_or(depth);
  // A node without a sorting of its own takes its parent's. At equal depth the later visit wins,
  // so a child beats its parent and a later sibling an earlier one.
  if (node.CatchesPointer() && (!best.Target || depth >= best.Depth) && Covers(node, position)) best = {&node, depth};
  if (node.Clips() && !node.WorldBounds().Contains(position)) return;
  for (const auto& child : node.Children()) {
    if (child->IsActive()) FindTopmost(*child, position, depth, best);
  }
}

// The nearest enabled handler at or above `node` that `accepts`.
template <class Predicate>
PointerHandler* Nearest(Node* node, Predicate accepts) {
  for (; node && node->IsAlive(); node = node->Parent()) {
    // `accepts` may run handler code, such as OnWheel, that adds components, so this goes by index
    // and reads the size anew.
    for (size_t i = 0; i < node->Components().size(); ++i) {
      auto* handler = dynamic_cast<PointerHandler*>(node->Components()[i].get());
      if (handler && handler->IsEnabled() && accepts(*handler)) return handler;
    }
  }
  return nullptr;
}

PointerHandler* PressTaker(Node* node) { return Nearest(node, std::mem_fn(&PointerHandler::TakesPress)); }

// If a window opens over a button under a still finger, the pressed node still covers the point,
// so neither test passes and there is no click.
bool IsReleasedOn(PointerHandler& handler, const Gesture& touch) {
  if (!handler.IsEnabled()) return false;
  if (PressTaker(HitTest(touch.Event.Position)) == &handler) return true;
  // A button that squashes may shrink away from under a finger that rests on its edge.
  return !touch.Travelled && touch.Target && !Covers(*touch.Target, touch.Event.Position);
}

void EndTouch(bool mayClick) {
  const std::optional<Gesture> touch = std::exchange(Get().Touch, std::nullopt);
  if (!touch) return;
  if (touch->Dragged) touch->Dragged->OnEndDrag(touch->Event);
  if (touch->Pressed) touch->Pressed->OnPointerUp(touch->Event, mayClick && IsReleasedOn(*touch->Pressed, *touch));
}

void Press(Vec2 position) {
  EndTouch(false);
  const Ref<Node> target = HitTest(position);
  Get().Pressed.Emit(position);
  PointerHandler* handler = Nearest(target.Get(), std::mem_fn(&PointerHandler::InterceptsPress));
  if (!handler) handler = PressTaker(target.Get());
  // The gesture opens even without a handler, so that a drag can still begin from this press.
  const Gesture& touch = Get().Touch.emplace(Gesture{{position, position, Vec2(0)}, target, handler});
  if (handler) handler->OnPointerDown(touch.Event);
}

void TryToBeginDrag(Gesture& touch) {
  touch.Dragged = Nearest(touch.Target.Get(), [&](PointerHandler& each) { return each.TakesDrag(touch.Event); });
  if (!touch.Dragged) return;
  touch.IsDrag = true;
  // A list that took the press may take the drag too. OnPointerUp releases its scroller and
  // OnBeginDrag grabs it again, so the cancel must come first.
  if (const Ref<PointerHandler> pressed = std::exchange(touch.Pressed, {})) pressed->OnPointerUp(touch.Event, false);
  if (touch.Dragged) touch.Dragged->OnBeginDrag(touch.Event);
}

void Move(Vec2 position) {
  if (!Get().Touch || position == Get().Touch->Event.Position) return;
  Gesture& touch = *Get().Touch;
  touch.Event.Delta = position - std::exchange(touch.Event.Position, position);
  // Once set it stays set, so a finger that returns still counts as having travelled. From a press
  // at (0, 0), the point (12, 16) is 20 away and not enough, while (15, 20) is 25 away and is.
  touch.Travelled |= glm::distance(position, touch.Event.PressPosition) >= kDragDistance;
  if (touch.Travelled && !touch.IsDrag) TryToBeginDrag(touch);
  if (touch.Dragged && touch.Dragged->IsEnabled()) touch.Dragged->OnDrag(touch.Event);
}

void Feed(std::function<void()> event) { Get().Fed.push_back(std::move(event)); }

}  // namespace

Node* HitTest(Vec2 position) {
  Node& root = Stage::Instance().Root();
  Hit best;
  if (root.WorldBounds().Contains(position)) FindTopmost(root, position, {}, best);
  return best.Target;
}

const Signal<Vec2>& OnPressed() { return Get().Pressed; }

const Signal<std::string_view>& OnKeyDown() { return Get().KeyDown; }

void MovePointer(Vec2 position) {
  Feed([position] { Move(position); });
}

void PressPointer(Vec2 position) {
  Feed([position] { Press(position); });
}

void ReleasePointer(Vec2 position) {
  // The move comes first, so that the click is judged at the point of release.
  MovePointer(position);
  Feed([] { EndTouch(true); });
}

void TurnWheel(Vec2 position, float notches) {
  // OnWheel itself is the predicate, so the turn climbs until a handler uses it.
  Feed([=] { Nearest(HitTest(position), [=](PointerHandler& each) { return each.OnWheel(notches); }); });
}

void PressKey(std::string name) {
  Feed([name = std::move(name)] { HasFocus() && name != kBackKey ? Get().FocusKey(name) : Get().KeyDown.Emit(name); });
}

void TypeText(std::string text) {
  Feed([text = std::move(text)] { Get().FocusText(text); });
}

void Dispatch() {
  // Events fed while these run wait for the next Dispatch.
  for (const auto& event : std::exchange(Get().Fed, {})) Log::Guarded(event);
}

void Reset() {
  Get().Fed.clear();
  // The handlers get neither OnPointerUp nor OnEndDrag for a gesture dropped here.
  Get().Touch.reset();
}

void SetFocus(Callback<std::string_view> onKey, Callback<std::string_view> onText) {
  Get().FocusKey = std::move(onKey);
  Get().FocusText = std::move(onText);
}

// The text callback alone decides: an empty `onText` gives up the focus.
bool HasFocus() { return static_cast<bool>(Get().FocusText); }

}  // namespace orbit::Input

namespace orbit {

bool PointerHandler::IsReachableAt(Vec2 position) const { return Input::PressTaker(Input::HitTest(position)) == this; }

}  // namespace orbit
