// The ownership rule: whatever runs later has an owner, and does not run once its owner is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>

namespace orbit {

// Tells whether an owner is still there, and may outlive it. For the main thread only.
class Life {
 public:
  Life() = default;
  Life(const Life& other) : m_Cell(other.m_Cell) { Retain(); }
  Life(Life&& other) noexcept : m_Cell(std::exchange(other.m_Cell, nullptr)) {}
  Life& operator=(Life other) noexcept {
    std::swap(m_Cell, other.m_Cell);
    return *this;
  }
  ~Life() {
    if (m_Cell) Release(m_Cell);
  }

  bool IsAlive() const {
    for (const Cell* cell = m_Cell; cell && cell->Alive; cell = cell->Parent) {
      if (!cell->Parent) return true;
    }
    return false;
  }
  bool operator==(const Life&) const = default;

 private:
  friend class Owner;
  struct Cell {
    int References = 1;
    bool Alive = true;
    Cell* Parent = nullptr;
  };

  void Retain() const {
    if (m_Cell) ++m_Cell->References;
  }
  static void Release(Cell* cell);

  Cell* m_Cell = nullptr;
};

// Base of everything that can own subscriptions, timers, tweens and coroutines: nodes, components, managers, models.
class Owner {
 public:
  Owner() { BeginLife({}); }
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  ~Owner() { EndLife(); }

  bool IsAlive() const { return m_Life.IsAlive(); }
  const Life& Lifetime() const { return m_Life; }

 protected:
  // Ends the present life and starts a new one, which also ends with `parent` when that is given.
  void BeginLife(const Life& parent);
  void EndLife();

 private:
  Life m_Life;
};

// The owner of what is meant to last as long as the process.
const Owner& Forever();

// An owner for work that may have to be called off early. It also ends with its parent:
//   Scope m_Countdown{*this};
//   Every(m_Countdown.Renew(), 1, [this] { Tick(); });
class Scope : public Owner {
 public:
  explicit Scope(const Owner& parent) : m_Parent(parent.Lifetime()) { BeginLife(m_Parent); }

  // Calls off everything that the scope owns so far.
  Scope& Renew() {
    BeginLife(m_Parent);
    return *this;
  }

 private:
  Life m_Parent;
};

// A weak handle: it reads as null once its target is gone, and throws if it is then dereferenced.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : m_Target(target), m_Life(target ? target->Lifetime() : Life()) {}
  Ref(T& target) : Ref(&target) {}

  T* Get() const { return m_Life.IsAlive() ? m_Target : nullptr; }
  explicit operator bool() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (T* target = Get()) return *target;
    throw std::logic_error("A handle was used after its target was gone");
  }

 private:
  T* m_Target = nullptr;
  Life m_Life;
};

// Adapts a function that takes no arguments, so that a listener may ignore what it is told.
template <class... Args, class Function>
std::function<void(Args...)> Listener(Function function) {
  if constexpr (std::invocable<Function&, Args...>) {
    return function;
  } else {
    return [function = std::move(function)](Args...) mutable { function(); };
  }
}

// A function handed over to be called later, written `{*this, [this] { ... }}`. Calling it does nothing when it is
// empty or its owner is gone.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  template <class Function>
  Callback(const Owner& owner, Function function)
      : m_Life(owner.Lifetime()), m_Function(Listener<Args...>(std::move(function))) {}

  explicit operator bool() const { return m_Life.IsAlive() && m_Function; }
  // Whether there was a function, and its owner is gone.
  bool IsOrphaned() const { return m_Function && !m_Life.IsAlive(); }
  void operator()(Args... args) const {
    // A copy runs, because a callback may replace itself.
    if (*this) std::function<void(Args...)>{m_Function}(std::forward<Args>(args)...);
  }

  // The same callback, taking a `From` that `convert` turns into its argument.
  template <class From, class Convert>
  Callback<From> Adapted(Convert convert) const {
    Callback<From> adapted;
    adapted.m_Life = m_Life;
    if (m_Function) adapted.m_Function = [function = m_Function, convert](From from) { function(convert(from)); };
    return adapted;
  }

 private:
  template <class...>
  friend class Callback;

  Life m_Life;
  std::function<void(Args...)> m_Function;
};

}  // namespace orbit
