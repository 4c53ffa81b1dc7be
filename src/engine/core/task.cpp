/*
 * Ends outcomes and wakes the coroutines that wait for them. A return, an exception or a resolved
 * promise ends an outcome; a coroutine frame or promise destroyed before that cancels it through
 * Abandon. WakeWaiters then resumes each waiter, or destroys its frame if its owner is gone or the
 * scheduler is shutting down.
 */
#include "engine/core/task.h"

#include "engine/core/log.h"
#include "engine/core/scheduler.h"

namespace orbit {
namespace detail {
namespace {

bool IsCancellation(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Cancelled&) {
    return true;
  } catch (...) {
    return false;
  }
}

// This happens inside destructors, which is no place to run the waiters' code: they hear of it in the next frame.
void Abandon(std::shared_ptr<Outcome> outcome) {
  if (!outcome || outcome->IsEnded()) return;
  outcome->Cancel();
  Post([outcome] { outcome->WakeWaiters(); });
}

}  // namespace

Outcome::~Outcome() {
  if (m_Failure && !m_Observed) Log::Error(Log::Describe(m_Failure));
}

void Outcome::End(std::exception_ptr failure) {
  if (m_Ended) return;
  if (failure && IsCancellation(failure)) return Cancel();
  m_Ended = true;
  m_Failure = failure;
}

void Outcome::Cancel() { m_Ended = m_Cancelled = true; }

void Outcome::AddWaiter(std::coroutine_handle<> frame, Life owner) { m_Waiters.push_back({frame, std::move(owner)}); }

void Outcome::WakeWaiters() {
  // The list is emptied before anyone is resumed, so a nested or repeated call wakes nobody twice.
  for (const Waiter& waiter : std::exchange(m_Waiters, {})) {
    if (waiter.Owner.IsAlive() && !Scheduler::IsShuttingDown()) {
      waiter.Frame.resume();
    } else {
      waiter.Frame.destroy();
    }
  }
}

void Outcome::ThrowUnlessDone() {
  if (!m_Ended) throw std::logic_error("The result of a task was read before it ended");
  m_Observed = true;
  if (m_Cancelled) throw Cancelled();
  if (m_Failure) std::rethrow_exception(m_Failure);
}

Duty::~Duty() { Abandon(std::move(m_Outcome)); }

Frame::Frame(std::shared_ptr<Outcome> outcome, const Owner& owner)
    : m_Outcome(std::move(outcome)), m_Owner(owner.Lifetime()) {}

Frame::~Frame() { Abandon(std::move(m_Outcome)); }

// Takes the outcome out first: the frame's destructor then finds nothing to abandon, and the
// outcome outlives the frame. The waiters run only once the coroutine's own storage is gone.
void Frame::Leave(std::coroutine_handle<> frame) {
  const std::shared_ptr<Outcome> outcome = std::move(m_Outcome);
  frame.destroy();
  outcome->WakeWaiters();
}

}  // namespace detail

template class Task<void>;
template class Task<bool>;
template class Promise<void>;

}  // namespace orbit
