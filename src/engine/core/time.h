// The clock, and everything that runs by it: timers, per-frame watchers and the waits of timed routines.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/owner.h"
#include "engine/core/task.h"

namespace orbit {

namespace Time {

// Seconds since the engine started, as of the start of this frame.
double Now();
// The seconds that this frame's motion covers.
float Delta();
// The device's clock, in Unix seconds.
double Utc();

}  // namespace Time

// To call one of these off early, give it a Scope as its owner.
void After(const Owner& owner, double seconds, std::function<void()> function);
// The first call comes after one period. Periods that a long frame skipped are not made up.
void Every(const Owner& owner, double seconds, std::function<void()> function);
// From the next frame on.
void EveryFrame(const Owner& owner, std::function<void()> function);

// Reads a value once per frame from the next frame on, and delivers the first value and then each change.
template <class Read, class Function>
void Watch(const Owner& owner, Read read, Function function) {
  using Value = std::decay_t<std::invoke_result_t<Read>>;
  EveryFrame(owner, [read, tell = Listener<const Value&>(function), last = std::optional<Value>()]() mutable {
    if (Value value = read(); last != value) tell(last.emplace(std::move(value)));
  });
}

Task<> Delay(double seconds);
Task<> NextFrame();
// Tests the condition now and then once per frame.
Task<> Until(const Owner& owner, std::function<bool()> condition);

}  // namespace orbit
