// A one-second countdown to a moment on the server's clock.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/signal.h"

namespace orbit {

class Countdown : public Owner {
 public:
  // Starts at once. `end` gives Unix seconds and is asked at every tick, so the moment may move.
  explicit Countdown(std::function<int64_t()> end);

  // Starts again, for a moment that has moved on after the countdown completed.
  void Restart();

  // The seconds left, never below 0. The ticks do not replay, so a view shows this first.
  int64_t Remaining() const;
  // Carries the seconds left, each second while there are any.
  const Signal<int64_t>& OnTick() const { return m_OnTick; }
  // Fires once, at the first tick that finds none left.
  const Signal<>& OnCompleted() const { return m_OnCompleted; }

 private:
  void Tick();

  std::function<int64_t()> m_End;
  Scope m_Timers{*this};
  Signal<int64_t> m_OnTick;
  Signal<> m_OnCompleted;
};

}  // namespace orbit
