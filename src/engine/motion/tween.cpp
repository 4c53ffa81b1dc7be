/*
 * Keeps all started tweens in one list, which tween::Advance steps. Killing one only marks its
 * state, and DropEnded removes it after the loop, so indexes hold while callbacks start or kill
 * tweens. A sequence is itself a tween that applies nothing: its parts run in the same list with
 * their delays shifted, and it moves behind them.
 */
#include "engine/motion/tween.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/motion/tween_state.h"

namespace orbit {
namespace {

// Frame times do not add up exactly.
constexpr double kTolerance = 1e-5;

std::vector<std::shared_ptr<TweenState>>& Running() {
  static auto& running = *new std::vector<std::shared_ptr<TweenState>>;
  return running;
}

void DropEnded() {
  std::erase_if(Running(), [](const std::shared_ptr<TweenState>& state) {
    if (!state) return true;
    if (state->IsRunning()) return false;
    state->Ended = true;
    // A completed tween has resolved its waiters by now. A killed one lets the promise go
    // unresolved.
    state->Waiters.reset();
    return true;
  });
}

}  // namespace

Tween TweenState::Start(const orbit::Owner& owner, double seconds, std::function<Apply()> begin) {
  return Tween(Running().emplace_back(
      new TweenState{.Owner = owner.Lifetime(), .Begin = std::move(begin), .Duration = std::max(seconds, 0.0)}));
}

void TweenState::Step(double seconds) {
  Elapsed += seconds;
  const double time = Elapsed - Delay + kTolerance;
  if (time < 0) return;
  // Runs once and only after the delay, so whatever it reads is as of that moment, not of the
  // tween's creation.
  if (Begin) Applier = std::exchange(Begin, nullptr)();

  // A duration of 0 ends at once, which also keeps it out of the divisions below. Negative loops
  // never finish a longer one.
  const bool finished = Duration == 0 || (Loops >= 0 && time >= Duration * Loops);
  const int round = finished ? Loops - 1 : static_cast<int>(time / Duration);
  double progress = finished ? 1 : time / Duration - round;
  // Odd rounds run backwards: at 0.5 s a round, time 0.6 is 0.2 into round 1 and is applied as
  // 0.8.
  if (LoopKind == Tween::Loop::Yoyo && round % 2 == 1) progress = 1 - progress;
  if (Applier) Applier(Eased(Easing, static_cast<float>(progress)));
  // The applier may have killed the tween, which then does not complete.
  if (!finished || !IsRunning()) return;

  Ended = Completed = true;
  Log::Guarded(OnComplete);
  if (Waiters) Waiters->Resolve();
}

Tween& Tween::SetEase(Ease ease) {
  m_State->Easing = ease;
  return *this;
}

Tween& Tween::SetDelay(double seconds) {
  m_State->Delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, Loop loop) {
  m_State->Loops = count;
  m_State->LoopKind = loop;
  return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
  m_State->OnComplete = std::move(callback);
  return *this;
}

bool Tween::IsPlaying() const { return m_State && m_State->IsRunning(); }

void Tween::Kill() {
  if (m_State) m_State->Ended = true;
}

Task<> Tween::operator co_await() const {
  // Waiters on a running tween share one promise. An empty or completed tween gives a finished
  // task, while for a killed one the promise is neither kept nor resolved.
  const Promise<> end = IsPlaying() && m_State->Waiters ? *m_State->Waiters : Promise<>();
  if (IsPlaying()) {
    m_State->Waiters = end;
  } else if (!m_State || m_State->Completed) {
    end.Resolve();
  }
  return end.GetTask();
}

Sequence::Sequence(const Owner& owner) : Tween(TweenState::Start(owner, 0, nullptr)) {}

Sequence& Sequence::Append(Tween tween) {
  m_LastAppend = m_State->Duration;
  return Join(std::move(tween));
}

Sequence& Sequence::AppendInterval(double seconds) {
  // A Join after this starts together with the interval, an Append after its end.
  m_LastAppend = m_State->Duration;
  m_State->Duration += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return Append(TweenState::Start(Forever(), 0, nullptr).OnComplete({Forever(), std::move(callback)}));
}

Sequence& Sequence::Join(Tween tween) {
  TweenState& part = *tween.m_State;
  part.Parent = m_State;
  // Appending 0.5 s, joining 0.8 s and appending 0.2 s starts the parts at 0, 0 and 0.8, and the
  // sequence lasts 1 s. The part's delay, duration and loops are read here, so they must be set
  // before. Endless loops count as one round.
  part.Delay += m_LastAppend;
  m_State->Duration = std::max(m_State->Duration, part.Delay + part.Duration * std::max(part.Loops, 1));
  // The sequence steps after its parts, so that it completes with all of them at their ends.
  if (const auto place = std::ranges::find(Running(), m_State); place != Running().end()) {
    // Emptied rather than erased, which would shift the indexes that Advance may be using.
    place->reset();
    Running().push_back(m_State);
  }
  return *this;
}

namespace tween {

void Kill(const Owner& owner) {
  for (const auto& state : Running()) {
    if (state && state->Owner == owner.Lifetime()) state->Ended = true;
  }
}

void Advance() {
  // Tweens that are started meanwhile take their first step in the next frame.
  for (size_t i = 0, count = Running().size(); i < count; ++i) {
    // Looked up by index in each pass, as a step may start tweens and so move the vector's
    // storage.
    TweenState* state = Running()[i].get();
    if (!state || !state->IsRunning()) continue;
    try {
      state->Step(Time::Delta());
    } catch (const std::exception& failure) {
      // It would fail again in every frame, and never reach its end.
      Log::Error(failure.what());
      state->Ended = true;
    }
  }
  DropEnded();
}

void KillAll() {
  for (const auto& state : Running()) Tween(state).Kill();
  DropEnded();
}

}  // namespace tween
}  // namespace orbit
