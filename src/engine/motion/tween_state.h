// What the engine keeps of one running tween.
#pragma once

#include "engine/motion/tween.h"

namespace orbit {

struct TweenState {
  using Apply = std::function<void(double progress)>;

  // Starts a tween. `begin` runs when its delay is over: it reads the start value and says how to apply a progress.
  static Tween Start(const Owner& owner, double seconds, std::function<Apply()> begin);

  bool IsRunning() const { return !Ended && Owner.IsAlive() && (!Parent || Parent->IsRunning()); }
  void Step(double seconds);

  Life Owner;
  std::shared_ptr<TweenState> Parent;
  std::function<Apply()> Begin;
  Apply Applier;
  double Duration = 0;
  double Delay = 0;
  double Elapsed = 0;
  Ease Easing = Ease::OutQuad;
  int Loops = 1;
  Tween::Loop LoopKind = Tween::Loop::Restart;
  bool Ended = false;
  bool Completed = false;
  Callback<> OnComplete;
  std::optional<Promise<>> Waiters;
};

}  // namespace orbit
