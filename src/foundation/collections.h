// Look-ups over lists, arrays and maps that give the element type's default where there is nothing to find.
#pragma once

#include <concepts>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/rng.h"

namespace orbit {

template <class M>
concept KeyValueRange = requires { typename std::ranges::range_value_t<M>::second_type; };

template <class L>
concept IndexedRange = std::ranges::random_access_range<L> && !KeyValueRange<L>;

template <class L>
using ElementOf = std::ranges::range_value_t<L>;
template <KeyValueRange M>
using KeyOf = std::remove_const_t<typename ElementOf<M>::first_type>;
template <KeyValueRange M>
using ValueOf = typename ElementOf<M>::second_type;

// Arrays and lists are alike here, so one set of functions serves both.
inline namespace ListExtensions {

template <IndexedRange L, class Index>
  requires std::integral<Index> || std::is_enum_v<Index>
ElementOf<L> Find(const L& list, Index index) {
  const auto at = static_cast<std::ptrdiff_t>(index);
  return at >= 0 && at < std::ssize(list) ? list[at] : ElementOf<L>{};
}

template <IndexedRange L, std::predicate<const ElementOf<L>&> Match>
ElementOf<L> Find(const L& list, Match match) {
  for (const auto& item : list) {
    if (match(item)) return item;
  }
  return {};
}

// Calls `action(item, index)`.
template <IndexedRange L, class Action>
void ForEach(L&& list, Action action) {
  for (int index = 0; index < std::ssize(list); ++index) action(list[index], index);
}

// Appends `items`, stopping when an append makes the list exactly `limit` long.
template <class T, std::ranges::range Items>
void AddRange(std::vector<T>& list, const Items& items, int limit = -1) {
  for (const auto& item : items) {
    list.push_back(item);
    if (std::ssize(list) == limit) return;
  }
}

template <IndexedRange L>
ElementOf<L> Random(const L& list) {
  return std::empty(list) ? ElementOf<L>{} : list[Rng::Range(0, static_cast<int>(std::size(list)))];
}

template <IndexedRange L>
void Swap(L& list, int source, int destination) {
  std::ranges::swap(list.at(source), list.at(destination));
}

template <IndexedRange L>
void Shuffle(L& list) {
  for (int count = static_cast<int>(std::size(list)); count >= 2; --count) Swap(list, count - 1, Rng::Range(0, count));
}

}  // namespace ListExtensions

namespace detail {

// The first entry that `match(value)` or `match(key, value)` accepts. Null values are never offered.
template <KeyValueRange M, class Match>
const ElementOf<M>* FindEntry(const M& map, Match& match) {
  for (const auto& entry : map) {
    if constexpr (requires { *entry.second, !entry.second; }) {
      if (!entry.second) continue;
    }
    if constexpr (std::is_invocable_v<Match, const KeyOf<M>&, const ValueOf<M>&>) {
      if (match(entry.first, entry.second)) return &entry;
    } else {
      if (match(entry.second)) return &entry;
    }
  }
  return nullptr;
}

// Runs one step of a walk, which ends when a step returns true.
template <class Action, class... Args>
bool Stops(Action& action, const Args&... args) {
  if constexpr (std::same_as<decltype(action(args...)), bool>) {
    return action(args...);
  } else {
    action(args...);
    return false;
  }
}

}  // namespace detail

inline namespace DictionaryExtensions {

template <KeyValueRange M>
ValueOf<M> Find(const M& map, const KeyOf<M>& key) {
  if constexpr (requires { map.find(key); }) {
    if (const auto found = map.find(key); found != map.end()) return found->second;
  } else {
    for (const auto& entry : map) {
      if (entry.first == key) return entry.second;
    }
  }
  return {};
}

template <KeyValueRange M, class Match>
  requires(!std::convertible_to<Match, KeyOf<M>>)
ValueOf<M> Find(const M& map, Match match) {
  const auto* entry = detail::FindEntry(map, match);
  return entry ? entry->second : ValueOf<M>{};
}

template <KeyValueRange M, class Match>
KeyOf<M> FindKey(const M& map, Match match) {
  const auto* entry = detail::FindEntry(map, match);
  return entry ? entry->first : KeyOf<M>{};
}

// Calls `action(value)` or `action(key, value)` for every value that is not null, until it returns true.
template <KeyValueRange M, class Action>
void ForEach(const M& map, Action action) {
  auto step = [&](const auto& key, const auto& value) {
    if constexpr (std::is_invocable_v<Action, decltype(key), decltype(value)>) {
      return detail::Stops(action, key, value);
    } else {
      return detail::Stops(action, value);
    }
  };
  detail::FindEntry(map, step);
}

template <KeyValueRange M, class Match>
bool Any(const M& map, Match match) {
  for (const auto& entry : map) {
    if (match(entry.second)) return true;
  }
  return false;
}

}  // namespace DictionaryExtensions

}  // namespace orbit
