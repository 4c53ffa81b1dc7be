#include "sandbox/core/schedule.h"

namespace sandbox {

Schedule::Schedule(const Json& table) : m_Rows(table) {}

std::vector<Event> Schedule::Events(EventKind kind, int64_t time) const {
  std::vector<Event> events;
  if (m_Disabled.contains(kind)) return events;
  for (const Json& row : m_Rows) {
    if (row.at("event_type").get<EventKind>() == kind) events.push_back(LaidOut(row, time));
  }
  return events;
}

Json Schedule::Table(int64_t time) const {
  Json table = Json::array();
  for (Json row : m_Rows) {
    const Event event = LaidOut(row, time);
    if (m_Disabled.contains(event.Kind)) continue;
    row["start"] = event.Start;
    row["end"] = event.End;
    table.push_back(std::move(row));
  }
  return table;
}

void Schedule::SetEnabled(EventKind kind, bool enabled) {
  if (enabled) {
    m_Disabled.erase(kind);
  } else {
    m_Disabled.insert(kind);
  }
}

// On disk a row holds its first window, at the epoch. Each next one opens as the last closes, but for the attendance
// events, whose progress outlasts any window: theirs always opens today.
Event Schedule::LaidOut(const Json& row, int64_t time) const {
  Event event{row.at("id"), row.at("event_type"), row.at("min_level"), row.at("max_level")};
  const int64_t length = row.at("end");
  const bool isAttendance = event.Kind == EventKind::DailyReward || event.Kind == EventKind::RewardCalendar;
  event.Start = time - time % (isAttendance ? kDay : length);
  event.End = event.Start + length;
  if (m_Windows.contains(event.Kind)) std::tie(event.Start, event.End) = m_Windows.at(event.Kind);
  return event;
}

}  // namespace sandbox
