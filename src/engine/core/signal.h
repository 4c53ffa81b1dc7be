// Signals and reactive values. Hand them out by const reference: that lets others subscribe but not emit.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/owner.h"

namespace orbit {

// Delivers events to its listeners in the order in which they subscribed. While it fires it may be subscribed to,
// fired again or destroyed; a listener added meanwhile hears only later events.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // Listens for as long as `owner` lives. The function takes all of the event's arguments, or none.
  template <class Function>
  void Subscribe(const Owner& owner, Function function) const {
    Add(owner, Listener<Args...>(std::move(function)));
  }

  void Emit(Args... args) {
    const std::shared_ptr<const Slots> slots = m_Slots;
    if (!slots) return;
    for (const std::shared_ptr<Slot>& slot : *slots) {
      if (slot->Owner.IsAlive()) Log::Guarded([&] { slot->Function(args...); });
    }
  }

 private:
  struct Slot {
    Life Owner;
    std::function<void(Args...)> Function;
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  // The list is never changed in place, so whoever is walking it keeps a whole one.
  void Add(const Owner& owner, std::function<void(Args...)> function) const {
    auto slots = std::make_shared<Slots>(m_Slots ? *m_Slots : Slots());
    std::erase_if(*slots, [](const auto& slot) { return !slot->Owner.IsAlive(); });
    slots->push_back(std::make_shared<Slot>(Slot{owner.Lifetime(), std::move(function)}));
    m_Slots = std::move(slots);
  }

  mutable std::shared_ptr<const Slots> m_Slots;
};

// A value that tells a new listener what it is at once, and then every change.
template <class T>
class Reactive {
 public:
  Reactive() = default;
  explicit Reactive(T value) : m_Value(std::move(value)) {}

  const T& Value() const { return m_Value; }
  void Set(T value) {
    if (value == m_Value) return;
    m_Value = value;
    m_Changed.Emit(value);
  }

  template <class Function>
  void Subscribe(const Owner& owner, Function function) const {
    auto listener = Listener<const T&>(std::move(function));
    m_Changed.Subscribe(owner, listener);
    if (owner.IsAlive()) Log::Guarded([&] { listener(T(m_Value)); });
  }

  // The changes alone, without the present value.
  const Signal<const T&>& Changed() const { return m_Changed; }

 private:
  T m_Value{};
  Signal<const T&> m_Changed;
};

extern template class Signal<>;
extern template class Signal<int>;
extern template class Signal<bool>;

}  // namespace orbit
