/*
 * Gives each event row its string id: a package takes its "package_id" column, and the other rows
 * join number fields with underscores.
 */
#include "data/event_data.h"

#include <fmt/format.h>

namespace orbit {

void EventPackageData::Deserialize(const Json& data) { Id = ToObject<std::string>(data, "package_id"); }

// Event 12 at order 3 gives "12_3". Static, so a caller can form the id without having the row.
std::string EventSymbolData::ConvertToId(int eventId, int64_t orderIndex) {
  return fmt::format("{}_{}", eventId, orderIndex);
}

void EventSymbolData::Deserialize(const Json&) { Id = ConvertToId(EventId, OrderIndex); }

void EventSymbolRuleData::Deserialize(const Json&) { Id = fmt::format("{}_{}", EventId, OrderIndex); }

// Rank 1, order 2 of event 7 becomes "7_1_2".
void EventStarRaceRewardData::Deserialize(const Json&) { Id = fmt::format("{}_{}_{}", EventId, Rank, OrderIndex); }

void EventDailyRewardData::Deserialize(const Json&) { Id = fmt::format("{}_{}_{}", EventId, Day, OrderIndex); }

void EventRewardCalendarData::Deserialize(const Json&) { Id = fmt::format("{}_{}_{}", EventId, Day, OrderIndex); }

void EventPlanetMasterData::Deserialize(const Json&) { Id = fmt::format("{}_{}_{}", EventId, PlanetId, OrderIndex); }

}  // namespace orbit
