/*
 * Collects event symbols towards a series of steps, each with a goal and a reward. CatchUp clears
 * the progress when another window opens, Earn adds symbols and pays for completed steps, and
 * IsCollecting tells the slot machine whether symbols may appear.
 */
#include "sandbox/rules/symbol_event.h"

#include "sandbox/rules/events.h"
#include "sandbox/rules/rewards.h"

namespace sandbox::symbol_event {
namespace {

// SymbolStep counts the completed steps, so the current one is the row after it. The result is
// empty once the last step is done, which also ends the collecting while the event still runs.
std::optional<Json> CurrentStep(Call& call, const Event& event) {
  const auto rows = events::Rows(call, "event_symbol", event, "order", call.Me.Events.SymbolStep + 1);
  if (rows.empty()) return std::nullopt;
  return std::optional<Json>(std::in_place, rows.front());
}

}  // namespace

void CatchUp(Call& call) {
  EventState& state = call.Me.Events;
  const auto event = events::FirstOpen(call, EventKind::Symbol);
  if (!event || event->Start == state.SymbolWindow) return;
  // Progress that a test arranged before the first window opened is kept.
  if (std::exchange(state.SymbolWindow, event->Start)) state.SymbolStep = state.Symbols = state.SymbolTotal = 0;
}

bool IsCollecting(Call& call) {
  const auto event = events::Running(call, EventKind::Symbol);
  return event && CurrentStep(call, *event).has_value();
}

int Earn(Call& call, Rule rule, int bet) {
  if (!IsCollecting(call)) return 0;
  const Event event = *events::Running(call, EventKind::Symbol);
  int earned = 0;
  for (const Json& row : events::Rows(call, "event_symbol_rule", event, "symbol_rule", static_cast<int>(rule))) {
    earned += row.at("symbol_count").get<int>() * bet;
  }
  EventState& state = call.Me.Events;
  state.Symbols += earned;
  state.SymbolTotal += earned;
  // One haul can complete several steps, and the remainder counts towards the next. With 8
  // symbols, 6 earned and goals of 10 and 15, the first step is paid and 4 symbols are left.
  while (const auto step = CurrentStep(call, event)) {
    const int goal = step->at("goal");
    if (state.Symbols < goal) break;
    state.Symbols -= goal;
    Push(call.Extra, "symbol", GrantRow(call, *step), {{"order", ++state.SymbolStep}, {"eventid", event.Id}});
  }
  return earned;
}

Json State(Call& call) {
  const auto event = events::FirstOpen(call, EventKind::Symbol);
  if (!event) return Json::object();
  const EventState& state = call.Me.Events;
  return {{"symbol",
           {{"eventId", event->Id},
            {"count", state.SymbolTotal},
            {"orderId", state.SymbolStep},
            {"stepCnt", state.Symbols}}}};
}

}  // namespace sandbox::symbol_event
