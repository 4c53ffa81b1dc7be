// What the real game costs, played by the driver. The sandbox's own time is taken out of every frame.

#include <algorithm>

#include "bench/bench.h"
#include "driver/tour.h"
#include "slot/model/machine_manager.h"
#include "social/model/news_manager.h"
#include "ui/windows/panel_manager.h"

namespace orbit::bench {
namespace {

constexpr int kRuns = 3;

// Draws each of the driver's frames, and tells what it cost.
class FrameMeter {
 public:
  FrameMeter(Driver& driver, std::function<void(double milliseconds, DrawStats)> tell) : m_Driver(driver) {
    driver.BeforeFrame = [this] { m_Start = ClientSeconds(); };
    driver.AfterFrame = [this, tell] {
      const DrawStats stats = m_Driver.GetEngine().BuildDrawList();
      tell((ClientSeconds() - m_Start) * 1e3, stats);
    };
  }
  FrameMeter(const FrameMeter&) = delete;
  ~FrameMeter() { m_Driver.BeforeFrame = m_Driver.AfterFrame = nullptr; }

 private:
  double ClientSeconds() const { return CpuSeconds() - m_Driver.Network().ServerSeconds(); }

  Driver& m_Driver;
  double m_Start = 0;
};

// Every event runs, so the main screen is as full as it gets.
void EnterBusyScreen(Driver& driver, int spins) {
  Prepare(driver, {.Setup = {.Level = 5, .Coins = 1'000'000, .Spins = spins, .Shields = 1}, .WithEvents = true});
}

void MeasureAutoSpin() {
  Driver driver;
  EnterBusyScreen(driver, 500);
  for (int round = 0; round < 20; ++round) {
    for (const char* key : {"sCo1", "bCo3", "none", "shield", "sCo2", "spin", "bCo1"}) driver.Server().NextSpin(key);
  }
  driver.Hold(1.2, "SpinButton");
  std::vector<double> frames;
  int drawCalls = 0;
  const FrameMeter meter(driver, [&](double milliseconds, DrawStats stats) {
    frames.push_back(milliseconds);
    drawCalls = std::max(drawCalls, stats.DrawCalls);
  });
  driver.Wait(120);
  if (!MachineManager::Instance().IsHold()) throw std::runtime_error("Auto-spin ended early");
  std::ranges::sort(frames);
  Print("frame_ms_autospin_median", frames[frames.size() / 2], 0.5);
  Print("frame_ms_autospin_p99", frames[frames.size() * 99 / 100], 2);
  Print("draw_calls_main", drawCalls, 25);
}

// A frame in which a countdown ticks makes its text anew, and push messages are asked for now and then.
void MeasureIdling() {
  Driver driver;
  EnterBusyScreen(driver, 10);
  const auto frame = [&] {
    driver.Frame();
    driver.GetEngine().BuildDrawList();
  };
  for (int warming = 0; warming < 600; ++warming) frame();
  std::vector<int> allocations;
  for (int count = 0; count < 600; ++count) allocations.push_back(CountAllocations(frame));
  std::ranges::sort(allocations);
  Print("idle_frame_allocations", allocations[allocations.size() * 9 / 10], 0);
  Print("idle_frames_that_allocate_per_second", std::ranges::count_if(allocations, std::identity()) / 10.0);
}

// Each errand needs a process of its own, and writes its worst frame into shared memory.
void MeasureTour() {
  struct Worst {
    double Milliseconds;
    int DrawCalls;
  };
  Worst& worst = SharedWithChildren<Worst>();
  Worst overall{};
  for (const Errand& errand : Tour()) {
    double best = INFINITY;
    for (int run = 0; run < kRuns; ++run) {
      worst = {};
      const bool ran = PassesInOwnProcess([&] {
        DriverOptions options;
        options.Game.HasCheats = errand.WithCheats;
        Driver driver(options);
        Prepare(driver, errand);
        driver.GetEngine().BuildDrawList();
        int sinceOpening = 1000;
        size_t windows = 0;
        const FrameMeter meter(driver, [&](double milliseconds, DrawStats stats) {
          const bool isOpening = WindowLoader::IsOpening() || PanelManager::Stack().size() > windows;
          windows = PanelManager::Stack().size();
          sinceOpening = isOpening ? 0 : sinceOpening + 1;
          if (sinceOpening < 30) worst.Milliseconds = std::max(worst.Milliseconds, milliseconds);
          worst.DrawCalls = std::max(worst.DrawCalls, stats.DrawCalls);
        });
        TakeSteps(driver, errand, [](int) { return true; });
      });
      if (!ran) throw std::runtime_error("The errand " + errand.Name + " failed");
      best = std::min(best, worst.Milliseconds);
    }
    overall = {std::max(overall.Milliseconds, best), std::max(overall.DrawCalls, worst.DrawCalls)};
  }
  Print("open_window_ms_max", overall.Milliseconds, 8);
  Print("draw_calls_max", overall.DrawCalls, 40);
}

// Plays whatever comes, backing out of attacks, raids and rewards, and opens a window every fifty spins.
void MeasureGrowth() {
  constexpr const char* kEntries[] = {"ShopMenuItem", "NewsMenuItem", "SettingMenuItem", "LeaderboardMenuItem",
                                      "CardCollectionMenuItem"};
  Driver driver;
  EnterBusyScreen(driver, 100'000);
  driver.AfterFrame = [&, frames = 0]() mutable {
    if (++frames % 8 == 0) driver.GetEngine().BuildDrawList();
  };
  double before = 0;
  for (int spin = 1; spin <= 5000; ++spin) {
    driver.Tap("SpinButton");
    while (MachineManager::Instance().IsPlaying() || PanelManager::IsFocused() || WindowLoader::IsOpening()) {
      driver.Wait(0.4);
      if (PanelManager::IsFocused()) driver.Back();
    }
    if (spin % 50 == 0) {
      driver.Tap("UIMenu/Button");
      driver.Tap(kEntries[spin / 50 % std::size(kEntries)]);
      driver.Wait(1);
      driver.Back();
    }
    driver.Forget();
    if (spin == 500) before = ResidentMiB();
  }
  Print("memory_growth_mib", ResidentMiB() - before, 2);
}

// A feed that a server never trims, as a sign-in brings it.
Json LongFeed(int items) {
  Json feed = Json::array();
  for (int item = 0; item < items; ++item) {
    feed.push_back({{"type", 1 + item % 4},
                    {"thumbtyp", "I"},
                    {"thumb", std::to_string(1 + item % 8)},
                    {"var", fmt::format("Rival {}|{}", item % 500, 1000 + item)},
                    {"time", 1768384800 - 60 * item}});
  }
  return feed;
}

// The median frame of the idle game screen, and the worst frame from the news window's opening to its closing, once
// something new has come, as it is scrolled and back. Each side runs in a process of its own, by turns, and keeps its
// best run.
void MeasureLongFeed() {
  constexpr int kLong = 30'000;
  struct Frames {
    double IdleMilliseconds;
    double WindowMilliseconds;
  };
  Frames& frames = SharedWithChildren<Frames>();
  Frames best[2] = {{INFINITY, INFINITY}, {INFINITY, INFINITY}};
  for (int run = 0; run < 2 * kRuns; ++run) {
    const int side = run % 2 == (run / 2) % 2 ? 0 : 1;
    frames = {};
    const bool ran = PassesInOwnProcess([&] {
      Driver driver;
      driver.Network().Rewrites = [feed = LongFeed(side == 0 ? 0 : kLong)](const auto& exchange, Json& reply) {
        if (exchange.Method == 9002) reply["result"]["news"] = feed;
      };
      EnterBusyScreen(driver, 10);
      driver.Wait(5);
      std::vector<double> idle;
      double worst = 0;
      std::function<void(double)> note = [&](double milliseconds) { idle.push_back(milliseconds); };
      const FrameMeter meter(driver, [&](double milliseconds, DrawStats) { note(milliseconds); });
      driver.Wait(10);

      note = [](double) {};
      driver.Server().AttackPlayer(driver.Server().LatestPlayer());
      driver.WaitUntil([] { return NewsManager::Instance().BadgeCount() == 1; }, "the news of an attack");
      driver.Wait(5);
      driver.Tap("UIMenu/Button");
      note = [&](double milliseconds) { worst = std::max(worst, milliseconds); };
      driver.Tap("NewsMenuItem");
      for (int swipe = 0; swipe < 4; ++swipe) driver.SwipeUp();
      driver.Wait(1);
      for (int swipe = 0; swipe < 4; ++swipe) driver.SwipeDown();
      driver.Back();
      driver.Wait(1);
      if (PanelManager::IsFocused()) throw std::runtime_error("The news window did not close");
      frames = {Median(idle), worst};
    });
    if (!ran) throw std::runtime_error("The long feed failed");
    best[side] = {std::min(best[side].IdleMilliseconds, frames.IdleMilliseconds),
                  std::min(best[side].WindowMilliseconds, frames.WindowMilliseconds)};
  }
  Print("frame_ms_added_by_feed_30000", best[1].IdleMilliseconds - best[0].IdleMilliseconds, 0.5);
  Print("news_window_ms_max_feed_30000", best[1].WindowMilliseconds, 12);
  Print("news_window_ms_max_feed_none", best[0].WindowMilliseconds);
}

const Group kAutoSpin("autospin", MeasureAutoSpin);
const Group kIdling("idle", MeasureIdling);
const Group kTour("tour", MeasureTour);
const Group kGrowth("growth", MeasureGrowth);
const Group kFeed("feed", MeasureLongFeed);

}  // namespace
}  // namespace orbit::bench
