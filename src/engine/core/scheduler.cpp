/*
 * Keeps the clock, the timers, the per-frame watchers and the queue of posted functions in one
 * State. BeginFrame moves the clock first, and RunPosted, RunWatchers and RunTimers then run what
 * is ready by it. Delay, NextFrame and Until rest on the timers, so coroutines that wait on them
 * resume inside RunTimers. The lock covers the posted queue alone; the rest is for the main
 * thread.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <chrono>
#include <list>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace orbit {
namespace {

// After a stall, timers catch up with the clock but motion does not leap.
constexpr double kLongestMotionStep = 0.1;
// Frame times do not add up exactly; without this a half-second timer would take 31 frames.
constexpr double kTolerance = 1e-6;

struct Job {
  Life Owner;
  std::function<void()> Function;
  int64_t Frame;  // The frame in which it was set up, and does not yet run.
  double Due = 0;
  double Period = 0;
};

struct State {
  double Now = 0;
  float Delta = 0;
  int64_t Frame = 0;
  bool ShuttingDown = false;
  std::function<double()> Utc;
  std::list<Job> Watchers;
  std::list<Job> Timers;  // Soonest first.
  std::mutex PostedLock;
  std::vector<std::function<void()>> Posted;
};

State& Get() {
  static State& state = *new State;
  return state;
}

// The first timer due strictly later, so timers due at the same time run in the order in which
// they were added.
std::list<Job>::iterator PlaceOf(double due) {
  return std::ranges::find_if(Get().Timers, [due](const Job& timer) { return timer.Due > due; });
}

void AddTimer(const Owner& owner, double seconds, double period, std::function<void()> function) {
  const double due = Get().Now + seconds;
  Get().Timers.insert(PlaceOf(due), {owner.Lifetime(), std::move(function), Get().Frame, due, period});
}

// Empties the queue under the lock and releases it before anything runs, so a posted function may
// itself call Post.
std::vector<std::function<void()>> TakePosted() {
  const std::scoped_lock lock(Get().PostedLock);
  return std::exchange(Get().Posted, {});
}

bool IsOrphan(const Job& job) { return !job.Owner.IsAlive(); }

}  // namespace

double Time::Now() { return Get().Now; }
float Time::Delta() { return Get().Delta; }

double Time::Utc() {
  if (Get().Utc) return Get().Utc();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void After(const Owner& owner, double seconds, std::function<void()> function) {
  AddTimer(owner, seconds, 0, std::move(function));
}

void Every(const Owner& owner, double seconds, std::function<void()> function) {
  // A period of zero marks a timer that runs once, so a repeating one gets at least a millisecond.
  AddTimer(owner, seconds, std::max(seconds, 1e-3), std::move(function));
}

void EveryFrame(const Owner& owner, std::function<void()> function) {
  Get().Watchers.push_back({owner.Lifetime(), std::move(function), Get().Frame});
}

Task<> Delay(double seconds) {
  const Promise<> elapsed;
  // The timer's function ends up holding the last copy of the promise, so dropping the timer unrun
  // cancels the task.
  After(Forever(), seconds, [elapsed] { elapsed.Resolve(); });
  return elapsed.GetTask();
}

// The timer is due at once, but RunTimers passes over timers set up in the current frame.
Task<> NextFrame() { return Delay(0); }

Task<> Until(const Owner&, std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

void Post(std::function<void()> function) {
  const std::scoped_lock lock(Get().PostedLock);
  Get().Posted.push_back(std::move(function));
}

namespace Scheduler {

void SetWallClock(std::function<double()> utc) { Get().Utc = std::move(utc); }

void BeginFrame(double elapsed) {
  Get().Now += elapsed;
  Get().Delta = static_cast<float>(std::min(elapsed, kLongestMotionStep));
  ++Get().Frame;
}

void RunPosted() {
  for (const auto& function : TakePosted()) Log::Guarded(function);
}

// A watcher may add others during the walk: a list keeps its iterators valid, and the frame check
// leaves the new ones for the next frame. Orphans are removed only afterwards, since a watcher may
// end its own owner while it runs.
void RunWatchers() {
  for (Job& watcher : Get().Watchers) {
    if (watcher.Frame != Get().Frame && !IsOrphan(watcher)) Log::Guarded(watcher.Function);
  }
  Get().Watchers.remove_if(IsOrphan);
}

void RunTimers() {
  State& state = Get();
  for (auto next = state.Timers.begin(); next != state.Timers.end() && next->Due <= state.Now + kTolerance;) {
    const auto timer = next++;
    if (timer->Frame == state.Frame) continue;
    if (!IsOrphan(*timer)) Log::Guarded(timer->Function);
    if (timer->Period == 0) {
      state.Timers.erase(timer);
      continue;
    }
    // Whole periods missed besides the one just run. With a period of 1, a timer due at 5 that
    // runs at 7.3 has skipped 2 and is next due at 5 + 3 = 8, still on its original beat.
    const double skipped = std::floor((state.Now + kTolerance - timer->Due) / timer->Period);
    const double due = timer->Due + (skipped + 1) * timer->Period;
    state.Timers.splice(PlaceOf(due), state.Timers, timer);
    timer->Due = due;
  }
  state.Timers.remove_if(IsOrphan);
}

void ShutDown() {
  State& state = Get();
  state.ShuttingDown = true;
  state.Watchers.clear();
  state.Timers.clear();
  // Clearing the lists drops promises, whose cancelled tasks post their wake-ups. With
  // ShuttingDown set, these destroy the waiting frames, which may abandon further tasks and post
  // again, hence the loop until nothing is left.
  for (auto posted = TakePosted(); !posted.empty(); posted = TakePosted()) {
    for (const auto& function : posted) Log::Guarded(function);
  }
  state.Utc = nullptr;
  state.ShuttingDown = false;
}

bool IsShuttingDown() { return Get().ShuttingDown; }

}  // namespace Scheduler
}  // namespace orbit
