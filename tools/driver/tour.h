// A tour of the game in short errands, which together open every window and send every command that a screen can.
// The tests look at it and break it; the benchmark times it.
#pragma once

#include "driver/driver.h"

namespace orbit {

struct Errand {
  std::string Name;
  sandbox::Setup Setup;
  // Targets to tap. "back" is the back key, "wait" lets an animation run, and "type TEXT" types.
  std::vector<std::string> Steps;
  // The commands that are its business, in the order in which it sends them.
  std::vector<int> Commands;
  // Runs on the idle game screen, before the steps.
  std::function<void(sandbox::Sandbox&)> Arrange;
  // Its steps, and its commands, begin at launch.
  bool FromLaunch = false;
  bool WithEvents = false;
  // The developer overlay is there.
  bool WithCheats = false;
};

const std::vector<Errand>& Tour();

// Switches the sandbox's events and rivals as the errand has them, which a later start of the same device needs too.
void ArrangeServer(sandbox::Sandbox& server, const Errand& errand);
// Brings a driver that has not yet run to where the errand's steps begin.
void Prepare(Driver& driver, const Errand& errand);
// After each step has had a moment to show, `goOn` is given its number and says whether to take the next.
void TakeSteps(Driver& driver, const Errand& errand, const std::function<bool(int step)>& goOn);

}  // namespace orbit
