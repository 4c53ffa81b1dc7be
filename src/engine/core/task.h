// Tasks: coroutines that start at once and resume on the main thread.
//
// A member coroutine of an Owner belongs to it: if the owner is gone at a resumption, the frame is destroyed instead.
// So does a free coroutine whose first parameter is a reference to an owner. Any other runs to its end. Coroutines
// take every other parameter by value, and no lambda is a coroutine.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/owner.h"

namespace orbit {

// Thrown into whoever awaits something that will never end. It is no failure: it is not a std::exception, is never
// logged, and cancels each task that it leaves.
struct Cancelled {};

template <class T = void>
class Task;

namespace detail {

// How a task ended, and who waits for that. It ends exactly once; later attempts are ignored.
class Outcome {
 public:
  Outcome() = default;
  Outcome(const Outcome&) = delete;
  ~Outcome();

  bool IsEnded() const { return m_Ended; }
  void End(std::exception_ptr failure = nullptr);
  void Cancel();
  void AddWaiter(std::coroutine_handle<> frame, Life owner);
  void WakeWaiters();
  void ThrowUnlessDone();

 private:
  struct Waiter {
    std::coroutine_handle<> Frame;
    Life Owner;
  };

  std::vector<Waiter> m_Waiters;
  std::exception_ptr m_Failure;
  bool m_Ended = false;
  bool m_Cancelled = false;
  bool m_Observed = false;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct Result : Outcome {
  std::optional<Stored<T>> Value;
  int Handles = 0;  // The tasks that can still read the value.
};

// The right to end an outcome. Giving it up unused cancels the outcome.
class Duty {
 public:
  explicit Duty(std::shared_ptr<Outcome> outcome) : m_Outcome(std::move(outcome)) {}
  Duty(const Duty&) = delete;
  ~Duty();

 private:
  std::shared_ptr<Outcome> m_Outcome;
};

// The part of a coroutine's promise that does not depend on its result.
class Frame {
 public:
  struct Finish : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
      frame.promise().Leave(frame);
    }
  };

  Frame(std::shared_ptr<Outcome> outcome, const Owner& owner);
  ~Frame();

  std::suspend_never initial_suspend() noexcept { return {}; }
  Finish final_suspend() noexcept { return {}; }
  void unhandled_exception() { m_Outcome->End(std::current_exception()); }
  const Life& Lifetime() const { return m_Owner; }

 protected:
  std::shared_ptr<Outcome> m_Outcome;

 private:
  void Leave(std::coroutine_handle<> frame);

  Life m_Owner;
};

template <class T>
struct Returning : Frame {
  using Frame::Frame;
  void return_value(T value) {
    static_cast<Result<T>&>(*m_Outcome).Value = std::move(value);
    m_Outcome->End();
  }
};

template <>
struct Returning<void> : Frame {
  using Frame::Frame;
  void return_void() { m_Outcome->End(); }
};

}  // namespace detail

// A handle on work under way. Dropping it does not stop the work; a failure that nobody awaits is logged.
template <class T>
class Task {
 public:
  struct promise_type : detail::Returning<T> {
    promise_type() : promise_type(Forever()) {}
    template <class Self, class... Rest>
      requires std::derived_from<std::remove_cvref_t<Self>, Owner>
    promise_type(Self& self, Rest&...) : detail::Returning<T>(std::make_shared<detail::Result<T>>(), self) {}

    Task get_return_object() { return Task(std::static_pointer_cast<detail::Result<T>>(this->m_Outcome)); }
  };

  explicit Task(std::shared_ptr<detail::Result<T>> result) : m_Result(std::move(result)) { ++m_Result->Handles; }
  Task(const Task& other) : Task(other.m_Result) {}
  Task& operator=(const Task& other) {
    ++other.m_Result->Handles;
    --m_Result->Handles;
    m_Result = other.m_Result;
    return *this;
  }
  ~Task() { --m_Result->Handles; }

  // Whether it is done, has failed or was cancelled.
  bool IsEnded() const { return m_Result->IsEnded(); }

  // The result of a task that has ended; throws what it threw.
  T Result() const {
    m_Result->ThrowUnlessDone();
    if constexpr (!std::is_void_v<T>) return *m_Result->Value;
  }

  bool await_ready() const { return IsEnded(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) const {
    m_Result->AddWaiter(frame, frame.promise().Lifetime());
  }
  T await_resume() const { return Result(); }

  // Awaiting the last task that can read a result, as in `co_await Http::Send(request)`, moves the result out rather
  // than copying it: a downloaded file is not copied at every step on its way up.
  struct Taking {
    const Task& Awaited;
    bool await_ready() const { return Awaited.await_ready(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
      Awaited.await_suspend(frame);
    }
    T await_resume() const {
      if constexpr (std::is_void_v<T>) {
        return Awaited.Result();
      } else {
        Awaited.m_Result->ThrowUnlessDone();
        auto& value = *Awaited.m_Result->Value;
        return Awaited.m_Result->Handles == 1 ? T(std::move(value)) : T(value);
      }
    }
  };
  Taking operator co_await() && { return {*this}; }

 private:
  std::shared_ptr<detail::Result<T>> m_Result;
};

// Makes a task out of a callback. Copies share the one task, which is cancelled when the last is dropped unresolved.
// Resolving resumes the waiters inside the call.
template <class T = void>
class Promise {
 public:
  Task<T> GetTask() const { return Task<T>(m_Result); }

  void Resolve(detail::Stored<T> value = {}) const {
    if (!m_Result->IsEnded()) m_Result->Value = std::move(value);
    Fail(nullptr);
  }
  void Fail(std::exception_ptr failure) const {
    const auto result = m_Result;  // A waiter may drop this promise.
    result->End(failure);
    result->WakeWaiters();
  }

 private:
  std::shared_ptr<detail::Result<T>> m_Result = std::make_shared<detail::Result<T>>();
  std::shared_ptr<detail::Duty> m_Duty = std::make_shared<detail::Duty>(m_Result);
};

extern template class Task<void>;
extern template class Task<bool>;
extern template class Promise<void>;

}  // namespace orbit
