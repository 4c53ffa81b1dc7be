// What the game adds to a bare window: the time to its first title frame, and memory on the game screen.
// Without a display, SDL's offscreen driver stands in for one on both sides.

#include <SDL.h>

#include <chrono>

#include "bench/bench.h"
#include "driver/tour.h"

namespace orbit::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Runs for each of the two sides, so the loop in MeasureWindow goes round 30 times.
constexpr int kRuns = 15;
constexpr glm::ivec2 kSize{540, 960};

struct Cost {
  double Seconds;
  double MiB;
};

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The baseline is one cleared and presented frame. SDL gives no renderer for a null window, so the
// one check covers a failure of either call.
Cost BareWindow() {
  const Clock::time_point start = Clock::now();
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, kSize.x, kSize.y, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) throw std::runtime_error(SDL_GetError());
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  return {Since(start), ResidentMiB()};
}

Cost GameWindow() {
  const Clock::time_point start = Clock::now();
  Driver driver({.Size = kSize, .HasWindow = true});
  bool isShown = false;
  // Overwritten after each frame, so the wait below ends on a frame that was itself presented
  // while the title was up, not on an earlier one.
  driver.AfterFrame = [&] { isShown = driver.GetEngine().Present(); };
  driver.WaitUntil([&] { return isShown && Sight::SceneName() == "TitleScene"; }, "the title");
  // The sandbox runs on the game's thread, so the processor time it took, its start-up included,
  // comes off the wall time.
  const double seconds = Since(start) - driver.Network().ServerSeconds();

  // Takes the place of the hook above, which refers to isShown. From here one frame in ten is
  // presented.
  driver.AfterFrame = [&, frames = 0]() mutable {
    if (++frames % 10 == 0) driver.GetEngine().Present();
  };
  Prepare(driver, {.Setup = {.Level = 5}, .WithEvents = true});
  return {seconds, ResidentMiB()};
}

void MeasureWindow() {
  // The final 0 keeps a video driver that the environment already names.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Cost best[] = {{INFINITY, INFINITY}, {INFINITY, INFINITY}};
  Cost& cost = SharedWithChildren<Cost>();
  // Even runs measure the bare window and odd ones the game, so a machine that slows down midway
  // affects both sides.
  for (int run = 0; run < 2 * kRuns; ++run) {
    if (!PassesInOwnProcess([&] { cost = run % 2 ? GameWindow() : BareWindow(); })) {
      throw std::runtime_error("A window could not be measured");
    }
    // The two minima are kept apart: the best time and the least memory may come from different
    // runs.
    best[run % 2] = {std::min(best[run % 2].Seconds, cost.Seconds), std::min(best[run % 2].MiB, cost.MiB)};
  }
  Print("start_ms_bare", best[0].Seconds * 1e3);
  Print("start_ratio", best[1].Seconds / best[0].Seconds, 2);
  Print("memory_over_bare_mib", best[1].MiB - best[0].MiB, 120);
}

const Group kWindow("window", MeasureWindow);

}  // namespace
}  // namespace orbit::bench
