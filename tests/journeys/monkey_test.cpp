// A player who taps, holds, swipes and backs at random, over a slow and failing network, and now and then with the
// developer overlay there.
//
// ORBIT_MONKEY="SEED ACTIONS" plays one longer run in place of the usual few; tools/monkey plays many.
// ORBIT_MONKEY_TRACE=1 prints each action.

#include <fmt/ranges.h>

#include <random>

#include "engine/ui/pointer.h"
#include "support/never_stuck.h"

namespace orbit {
namespace {

// Sets up a random account, plays random input on it, then checks that the player can spin again
// and that the next start agrees with the server. The account, the network's delays and faults,
// the actions and the pauses all draw in turn from one generator. One draw more or less, even for
// a single request, therefore changes what follows under the same seed.
struct Run {
  int Seed;
  int Actions;
};

// Both numbers have to parse: "7 5000" gives one run, while "7" alone falls back to the four.
std::vector<Run> Runs() {
  Run asked{};
  const char* text = std::getenv("ORBIT_MONKEY");
  if (text && std::sscanf(text, "%d %d", &asked.Seed, &asked.Actions) == 2) return {asked};
  return {{1, 400}, {2, 400}, {3, 400}, {4, 400}};
}

class Monkey : public NeverStuck, public testing::WithParamInterface<Run> {
 protected:
  int Below(size_t limit) { return static_cast<int>(m_Dice() % limit); }
  bool OneIn(int count) { return Below(count) == 0; }
  Vec2 Anywhere() { return {Below(1080) - 540, Below(1920) - 960}; }

  // A slow device's frames, so that more happens in each.
  void Pass(double seconds) {
    // Rounds up to whole frames: Pass(0.01) runs one full frame of 0.05, and Pass(0) runs none.
    for (; seconds > 0; seconds -= 0.05) Drive().Frame(0.05);
  }

  void EnableAllEvents() {
    using enum sandbox::EventKind;
    EnableEvents(
        {ShopBonus, ShopGift, Package, PlanetMaster, StarRace, Symbol, DailyReward, RewardCalendar, RandomPackage});
  }

  void Arrange() {
    EnableAllEvents();
    Server().SetRivalsActive(true);
    const sandbox::Planet nearlyBuilt{{1, {5}}, {2, {5}}, {3, {5}}, {4, {5}}, {5, {4}}};
    Enter({.Level = std::array{1, 2, 4, 5, 7, 13}[Below(6)],
           .Coins = OneIn(4) ? 1000 : 3'000'000'000,
           .Spins = OneIn(5) ? 3 : 900,
           .Parts = OneIn(2) ? nearlyBuilt : sandbox::Planet{{1, {2, true}}},
           .Cards = {{101, 4}, {102, 2}, {205, 3}},
           .Facebook = OneIn(2),
           .SpinGifts = 3});

    using Exchange = SandboxTransport::Exchange;
    // Set after Enter, which therefore runs without these delays and faults.
    Drive().Network().Latency = [this](const Exchange&) { return OneIn(6) ? Below(300) / 100.0 : 0.03; };
    Drive().Network().Breaks = [this](const Exchange& exchange) -> std::optional<Fault> {
      if (exchange.Method == 0) return OneIn(30) ? std::optional(Fault::NoConnection) : std::nullopt;
      // Draws 0 to 6, so a Fault with the value 7 would need a higher limit here to come up.
      return OneIn(12) ? std::optional(static_cast<Fault>(Below(7))) : std::nullopt;
    };
  }

  void Press(Vec2 point, double seconds) {
    Input::PressPointer(point);
    Pass(seconds);
    Input::ReleasePointer(point);
    Pass(0.01);
  }

  std::string Act() {
    // Of 100 rolls, 8 go back, 6 swipe, 4 wait, 4 tap anywhere, 5 hold, 61 tap and 12 double tap.
    const int roll = Below(100);
    if (roll < 8) {
      Input::PressKey("Escape");
      return "back";
    }
    if (roll < 14) {
      const Vec2 from = Anywhere() * 0.6f, to = from + Vec2(0, OneIn(2) ? 400 : -400);
      Input::PressPointer(from);
      Input::MovePointer(to);
      Pass(0.01);
      Input::ReleasePointer(to);
      return "swipe";
    }
    if (roll < 18) {
      Pass(Below(40) / 10.0);
      return "wait";
    }
    const std::vector<Sight::Spot> spots = Sight::Spots();
    // Without spots, Below would divide by zero further down.
    if (roll < 22 || spots.empty()) {
      Press(Anywhere(), 0.01);
      return "tap anywhere";
    }
    const Sight::Spot spot = spots[Below(spots.size())];
    // Read before the press, which may remove the object that the spot points to.
    const std::string target = Sight::PathOf(*spot.Pressed);
    Press(spot.Position, roll < 27 ? 1.5 : 0.01);
    if (roll >= 88) Press(spot.Position, 0.01);
    return (roll < 27 ? "hold " : roll >= 88 ? "double tap " : "tap ") + target;
  }

  std::mt19937 m_Dice{static_cast<unsigned>(GetParam().Seed)};
};

TEST_P(Monkey, NeverGetsTheGameStuck) {
  m_Options.Seed = GetParam().Seed;
  m_Options.Game.HasCheats = OneIn(4);
  AllowFailedRequests();
  EarlierRun([&] {
    Arrange();
    for (int action = 0; action < GetParam().Actions; ++action) {
      const std::string done = Act();
      if (std::getenv("ORBIT_MONKEY_TRACE")) fmt::print(stderr, "{} {} {}\n", action, done, Windows());
      // A drawn pause of 0 runs no frame, so two actions can fall between the same frames; 0.49
      // runs ten.
      Pass(OneIn(3) ? 0.01 : Below(50) / 100.0);
      if (action % 16 == 0) Drive().GetEngine().BuildDrawList();
    }
    ExpectThePlayerCanSpinAgain();
  });
  // The next start comes after the longest that the run can have lasted.
  m_Options.StartTime += GetParam().Actions * 2;
  EnableAllEvents();
  ExpectTheNextStartEqualsTheServer();
}

// The seed becomes part of the test's name, so seeds must differ and cannot be negative, as a name
// takes no minus sign.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::ValuesIn(Runs()),
                         [](const auto& info) { return std::to_string(info.param.Seed); });

}  // namespace
}  // namespace orbit
