// Which events run for a player, the event state that replies carry, and the planet master's rewards.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox::events {

// The events of a kind whose window is open, whatever the player's level. The client reads the event table only when
// it signs in, so a window that opened later does not count until the next sign-in.
std::vector<Event> Open(Call& call, EventKind kind);
std::optional<Event> FirstOpen(Call& call, EventKind kind);
// The first of them that admits the player's level.
std::optional<Event> Running(Call& call, EventKind kind);
// The event's rows of a table that have that number in that column.
std::vector<Json> Rows(Call& call, const std::string& table, const Event& event, const char* column, int value);

// "symbol", "starRank", "drinfo" and "rcinfo", each while its event is open.
Json State(Call& call);
void PayPlanetMaster(Call& call);

}  // namespace sandbox::events
