// The main thread's queue, and the steps by which the engine's frame drives the clock.
#pragma once

#include <functional>

namespace orbit {

// Runs `function` on the main thread at the start of the next frame. The one call that other threads may make.
void Post(std::function<void()> function);

namespace Scheduler {

// `utc` gives the device's clock in Unix seconds; the default is the system's.
void SetWallClock(std::function<double()> utc);

void BeginFrame(double elapsed);
void RunPosted();
void RunWatchers();
void RunTimers();

// Drops everything that was to run later, destroying the coroutines that wait for it.
void ShutDown();
bool IsShuttingDown();

}  // namespace Scheduler
}  // namespace orbit
