/*
 * Decides which events count for a player and merges the state of the event rules for the reply.
 * Open filters by time, and FirstOpen and Running each narrow its result to one event, Running by
 * level as well.
 */
#include "sandbox/rules/events.h"

#include "sandbox/rules/attendance.h"
#include "sandbox/rules/rewards.h"
#include "sandbox/rules/star_race.h"
#include "sandbox/rules/symbol_event.h"

namespace sandbox::events {

std::vector<Event> Open(Call& call, EventKind kind) {
  std::vector<Event> events = call.Server.Events.Events(kind, call.Me.SignedInAt);
  // The window includes its start and excludes its end: an event from 100 to 200 is open at 100
  // and closed at 200.
  std::erase_if(events, [&](const Event& event) { return call.Now < event.Start || call.Now >= event.End; });
  return events;
}

std::optional<Event> FirstOpen(Call& call, EventKind kind) {
  const std::vector<Event> events = Open(call, kind);
  return events.empty() ? std::nullopt : std::optional(events.front());
}

std::optional<Event> Running(Call& call, EventKind kind) {
  for (const Event& event : Open(call, kind)) {
    if (event.Admits(call.Me.Level)) return event;
  }
  return std::nullopt;
}

std::vector<Json> Rows(Call& call, const std::string& table, const Event& event, const char* column, int value) {
  std::vector<Json> rows = call.Tables.Where(table, column, value);
  std::erase_if(rows, [&](const Json& row) { return row.at("id") != event.Id; });
  return rows;
}

Json State(Call& call) { return Merged({symbol_event::State(call), star_race::State(call), attendance::State(call)}); }

void PayPlanetMaster(Call& call) {
  const auto event = Running(call, EventKind::PlanetMaster);
  if (!event) return;
  // The player's level serves as the planet's number, so this has to run before a completed planet
  // moves the player on.
  const Json rewards = GrantRows(call, Rows(call, "event_planet_master", *event, "planet_id", call.Me.Level));
  Push(call.Extra, "plnmst", rewards, {{"eid", event->Id}});
}

}  // namespace sandbox::events
