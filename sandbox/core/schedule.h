// When the events run: the event table, laid out around whatever date the clock shows.
#pragma once

#include <set>

#include "sandbox/core/content.h"

namespace sandbox {

struct Event {
  int Id;
  EventKind Kind;
  int MinLevel, MaxLevel;
  int64_t Start, End;

  bool Admits(int level) const { return MinLevel <= level && level < MaxLevel; }
};

class Schedule {
 public:
  explicit Schedule(const Json& table);

  // The events of a kind as a client that fetches the table at that time sees them.
  std::vector<Event> Events(EventKind kind, int64_t time) const;
  Json Table(int64_t time) const;

  void SetEnabled(EventKind kind, bool enabled);
  void SetWindow(EventKind kind, int64_t start, int64_t end) { m_Windows[kind] = {start, end}; }

 private:
  Event LaidOut(const Json& row, int64_t time) const;

  Json m_Rows;
  std::set<EventKind> m_Disabled;
  std::map<EventKind, std::pair<int64_t, int64_t>> m_Windows;
};

}  // namespace sandbox
