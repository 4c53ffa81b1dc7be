// Tweens: values eased over time. Each has an owner (one that moves a node belongs to that node) and ends with it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "engine/motion/ease.h"
#include "engine/scene/node.h"

namespace orbit {

class Graphic;
struct TweenState;

// A handle on a tween, which runs whether or not the handle is kept. It can be awaited; killing it cancels the wait.
class Tween {
 public:
  enum class Loop { Restart, Yoyo };

  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : m_State(std::move(state)) {}

  // The default is OutQuad.
  Tween& SetEase(Ease ease);
  // The start value is read when the delay is over.
  Tween& SetDelay(double seconds);
  // A negative count loops for ever.
  Tween& SetLoops(int count, Loop loop = Loop::Restart);
  Tween& OnComplete(Callback<> callback);

  bool IsPlaying() const;
  // Stops it where it is, without completing it.
  void Kill();

  Task<> operator co_await() const;

 protected:
  friend class Sequence;

  std::shared_ptr<TweenState> m_State;
};

// Plays tweens after and beside one another. Killing it kills them.
class Sequence : public Tween {
 public:
  explicit Sequence(const Owner& owner);

  Sequence& Append(Tween tween);
  // Starts together with the tween appended last.
  Sequence& Join(Tween tween);
  Sequence& AppendInterval(double seconds);
  Sequence& AppendCallback(std::function<void()> callback);

 private:
  double m_LastAppend = 0;
};

namespace tween {

// Calls `apply` each frame with the eased value, last of all with exactly `to`.
Tween To(const Owner& owner, double from, double to, double seconds, std::function<void(double)> apply);

// To an anchored position.
Tween Move(Node& node, Vec2 to, double seconds);
Tween MoveX(Node& node, float to, double seconds);
Tween MoveY(Node& node, float to, double seconds);
Tween MoveWorld(Node& node, Vec2 to, double seconds);
// From where the node is, along a Catmull-Rom spline through points of the world, at an even pace before easing.
Tween Path(Node& node, std::vector<Vec2> points, double seconds);
Tween Scale(Node& node, Vec2 to, double seconds);
Tween Scale(Node& node, float to, double seconds);
// Swings the scale out by `punch` and back to where it was. `vibrato` is the swings per second, and `elasticity`
// how far they overshoot the other way, from 0 to 1.
Tween PunchScale(Node& node, float punch, double seconds, int vibrato = 10, float elasticity = 1);
Tween Rotate(Node& node, float degrees, double seconds);
// The node's group alpha, or the alpha of one graphic's colour.
Tween Fade(Node& node, float to, double seconds);
Tween Fade(Graphic& graphic, float to, double seconds);

// Kills every tween of that owner.
void Kill(const Owner& owner);

// The engine's part: one frame's step, and the end of the run.
void Advance();
void KillAll();

}  // namespace tween
}  // namespace orbit
