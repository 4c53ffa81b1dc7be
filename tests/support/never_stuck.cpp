/*
 * Leads the game from whatever state a test left it in back to the idle machine, and checks that
 * it can be played on. ReturnToTheMachine repeats TakeAStepBack, which does at most one thing to
 * the screen per call, until the machine stays free. The two Expect methods then try a spin, or
 * sign in and compare the client with the server.
 */
#include "support/never_stuck.h"

#include <fmt/ranges.h>

#include "engine/core/time.h"
#include "slot/model/machine_manager.h"
#include "slot/model/user_manager.h"
#include "support/mirrors.h"
#include "ui/transitions/layout_transition.h"
#include "ui/windows/panel_manager.h"

namespace orbit {
namespace {

// With the pause of 0.4 after each step, this gives the game at least 60 seconds to come back.
constexpr int kMostStepsBack = 150;
constexpr double kLongestWait = 40;  // Two time-outs, one after the other, and a little.

}  // namespace

void NeverStuck::AllowFailedRequests() {
  // These are parts of messages and stay allowed for the rest of the test. Unlike FailNext, this
  // does not demand that a request fails.
  for (const char* text :
       {"No connection", "Timed out", "HTTP 500", "Connection reset", "is not a JSON object",
        "The server answered with error", "\" is missing", "is not a list", "FacebookAuthCallback canceled"}) {
    AllowErrors(text);
  }
}

void NeverStuck::TakeAStepBack(int attempt) {
  const double since = Time::Now();
  while (Drive().IsBusy() || (PanelManager::Focused() && !PanelManager::Focused()->IsEnabled())) {
    // Looked for inside the wait, because the dialog may need its answer before the overlay goes
    // away.
    if (CanTap("SandboxDialog/Confirm")) return Tap("SandboxDialog/Confirm");
    if (Time::Now() - since > kLongestWait) {
      throw std::runtime_error(
          fmt::format("{} over {}", Drive().IsBusy() ? "The overlay stays up" : "The focus is hidden", Windows()));
    }
    Wait(0.1);
  }
  if (TapIfThere("GuestPopup/Guest") || TapIfThere("TitleScene/GUEST")) return;
  if (PanelManager::Focused()) {
    // A window that refuses the back key has a button that leads on.
    const std::vector<Sight::Spot> spots = Sight::Spots();
    // Attempts 2, 5 and 8 tap a button and the others go back. attempt / 3 moves on to the next
    // button each time: with two buttons these attempts take numbers 0, 1 and 0.
    return attempt % 3 == 2 && !spots.empty() ? TapAt(spots[attempt / 3 % spots.size()].Position) : Back();
  }
  if (Sight::SceneName() != "GameScene" || TapIfThere("MenuWindowView/Close") || TapIfThere("Blocker")) return;
  // The developer overlay is no window, and covers every layer until it is closed.
  if (TapIfThere("Cheat/Close")) return;
  if (const MenuType layer = LayoutTransition::Current().Layer(); layer != MenuType::MAIN) {
    layer == MenuType::PLANET ? Drive().SwipeDown() : Drive().SwipeUp();
  } else if (MachineManager::Instance().IsHold()) {
    TapIfThere("SpinButton");
  }
}

// Looks just once and does not wait for the target, so a step can try several targets in turn.
bool NeverStuck::TapIfThere(std::string_view target) {
  const std::optional<Sight::Spot> spot = Sight::Reach(target);
  if (spot) TapAt(spot->Position);
  return spot.has_value();
}

void NeverStuck::ReturnToTheMachine() {
  // Counts free looks in a row. A window that opens late sets it back to 0, so a short gap between
  // two windows does not pass for the end.
  int calm = 0;
  for (int attempt = 0; calm < 3; ++attempt) {
    if (attempt == kMostStepsBack) {
      throw std::runtime_error(fmt::format("There is no way back to the machine from {} with windows {}, buttons {}{}",
                                           Sight::SceneName(), Windows(), Sight::Buttons(),
                                           MachineManager::Instance().IsPlaying() ? " and a spin running" : ""));
    }
    TakeAStepBack(attempt);
    Wait(0.4);
    const bool isThere =
        CanTap("SpinButton") && Windows().empty() && !Drive().IsBusy() && !MachineManager::Instance().IsPlaying();
    calm = isThere ? calm + 1 : 0;
  }
}

void NeverStuck::ExpectThePlayerCanSpinAgain() {
  // Clears the hook that Drive() set as well. Faults still queued by FailNext can no longer
  // strike, and TearDown reports them.
  Drive().Network().Breaks = nullptr;
  Drive().Network().Latency = nullptr;
  ReturnToTheMachine();
  EXPECT_TRUE(CanTap("UIMenu/Button")) << "The interface stays hidden";

  // Counted before the tap, so that earlier spins do not end the wait below.
  const size_t spins = Sent(9001).size();
  Tap("SpinButton");
  // A player without spins gets the shortage window instead of a request, which also shows that
  // the button works.
  Drive().WaitUntil([&] { return Sent(9001).size() > spins || Sees("SpinShortagePopup"); }, "a spin");
  ReturnToTheMachine();
}

void NeverStuck::ExpectTheNextStartEqualsTheServer() {
  Drive().SignIn();
  // Asks by the id that the client signed in with, not for the server's latest player, so both
  // sides describe the same one.
  const nlohmann::json state = Server().State(UserManager::Instance().UserId());
  ExpectSamePlayer(state);
  ExpectSamePlanets(state);
  ExpectSameCards(state);
  ExpectSameDays(state);
}

}  // namespace orbit
