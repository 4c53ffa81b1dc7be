// The symbol collection event: what earns symbols, and the reward of each step.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox::symbol_event {

enum class Rule {
  ThreeSymbols = 5,
  OneSymbol = 6,
  TwoSymbols = 7,
  SuccessfulAttack = 12,
  BlockedAttack = 13,
  OtherRaid = 22,
  PerfectRaid = 23
};

void CatchUp(Call& call);
// True exactly while the client has the event's symbol on its reels.
bool IsCollecting(Call& call);
// Returns the symbols earned, and pushes the reward of each step that they complete.
int Earn(Call& call, Rule rule, int bet);
Json State(Call& call);

}  // namespace sandbox::symbol_event
