/*
 * Works out which day of the daily reward and of the calendar a player has reached, and pays that
 * day's rows once. Both features keep an Attendance record and go the same way: WithToday counts
 * today in, DayOf folds the count into the table's days, and Collect pays and stores the record.
 * The reply's info has to be made before Collect, which moves the record on to today.
 */
#include "sandbox/rules/attendance.h"

#include "sandbox/rules/events.h"
#include "sandbox/rules/rewards.h"
#include "sandbox/rules/user.h"

namespace sandbox::attendance {
namespace {

constexpr auto kDailyTable = "event_daily_reward";
constexpr auto kCalendarTable = "event_reward_calendar";
constexpr int kSaveDay = 1;

// A row without "day_type" counts as an ordinary day.
bool IsSaveDay(const Json& row) { return row.value("day_type", 0) == kSaveDay; }

// Days are whole days since the epoch, so a new one starts at midnight UTC. A LastDay later than
// today is not due either.
bool IsDue(Call& call, const Attendance& record) { return record.LastDay < call.Today(); }

// The record as it is once today is collected.
Attendance WithToday(Call& call, const Attendance& record) {
  if (!IsDue(call, record)) return record;
  // With today 100, a record of {99, 6, 3} becomes {100, 7, 4}. Had LastDay been 98, the total
  // would still be 7 but the streak would restart at 1.
  return {call.Today(), record.Days + 1, record.LastDay == call.Today() - 1 ? record.Streak + 1 : 1};
}

// Counts start again from 1 after the table's last day.
int DayOf(Call& call, const char* table, int count, bool isSaveDay) {
  // Starting from 1 keeps the remainder below from dividing by zero when no row matches.
  int last = 1;
  for (const Json& row : call.Tables.Table(table)) {
    if (IsSaveDay(row) == isSaveDay) last = std::max<int>(last, row.at("day"));
  }
  // With a last day of 7, count 7 gives day 7 and count 8 gives day 1. The count has to be at
  // least 1.
  return (count - 1) % last + 1;
}

Json DailyRewardInfo(Call& call, const Event& event) {
  const Attendance& record = call.Me.Events.DailyReward;
  // The day shown is the same before and after collecting, since WithToday adds nothing to a
  // record that has today; only "receivable" drops to 0.
  return {{"eventId", event.Id},
          {"dayOrder", DayOf(call, kDailyTable, WithToday(call, record).Days, false)},
          {"receivable", IsDue(call, record) ? 1 : 0}};
}

Json CalendarInfo(Call& call, const Event& event) {
  const Attendance& record = call.Me.Events.Calendar;
  const Attendance today = WithToday(call, record);
  return {{"eventId", event.Id},
          {"accCount", DayOf(call, kCalendarTable, today.Days, true)},
          {"comboDay", DayOf(call, kCalendarTable, today.Streak, false)},
          {"receivable", IsDue(call, record) ? 1 : 0}};
}

Event RequireRunning(Call& call, EventKind kind) {
  const auto event = events::Running(call, kind);
  Require(event.has_value(), "that event is not running");
  return *event;
}

// Pays today's rows unless they have been paid.
Json Collect(Call& call, Attendance& record, const std::vector<Json>& rows) {
  // Due is tested before the record moves on; after the next line it would be false and nothing
  // would be paid. A second collection on one day succeeds with an empty list.
  const Json rewards = IsDue(call, record) ? GrantRows(call, rows) : Json::array();
  record = WithToday(call, record);
  return Merged({user::State(call), {{"reward", rewards}}});
}

}  // namespace

Json State(Call& call) {
  Json state = Json::object();
  if (const auto event = events::FirstOpen(call, EventKind::DailyReward))
    state["drinfo"] = DailyRewardInfo(call, *event);
  if (const auto event = events::FirstOpen(call, EventKind::RewardCalendar))
    state["rcinfo"] = CalendarInfo(call, *event);
  return state;
}

// Both replies describe the day as it was before paying: "receivable" is what makes the panel hand the reward over.
Json CollectDailyReward(Call& call) {
  const Event event = RequireRunning(call, EventKind::DailyReward);
  const Json info = DailyRewardInfo(call, event);
  const auto rows = events::Rows(call, kDailyTable, event, "day", info["dayOrder"]);
  return Merged({Collect(call, call.Me.Events.DailyReward, rows), {{"drinfo", info}}});
}

Json CollectCalendar(Call& call) {
  const Event event = RequireRunning(call, EventKind::RewardCalendar);
  const Json info = CalendarInfo(call, event);
  std::vector<Json> rows = call.Tables.Where(kCalendarTable, "id", event.Id);
  // Save days go by the total and ordinary days by the streak, so one visit can pay both. With
  // "accCount" 7 and "comboDay" 3, the save-day row for 7 and the ordinary row for 3 stay.
  std::erase_if(rows, [&](const Json& row) { return row.at("day") != info[IsSaveDay(row) ? "accCount" : "comboDay"]; });
  return Merged({Collect(call, call.Me.Events.Calendar, rows), {{"rcinfo", info}}});
}

}  // namespace sandbox::attendance
