// Work that would hold up a frame, done on another thread.
#pragma once

#include <future>

#include "engine/core/time.h"

namespace orbit {

// Unless the game runs in real time, all such work ends in the next frame however long it takes, so that a run can be
// replayed.
inline bool g_BackgroundKeepsStep = true;

// `work` must touch nothing that the game may change meanwhile, and must throw rather than log.
template <class Work>
Task<std::invoke_result_t<Work>> InBackground(Work work) {
  auto result = std::async(std::launch::async, std::move(work));
  do {
    co_await NextFrame();
  } while (!g_BackgroundKeepsStep && result.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
  co_return result.get();
}

}  // namespace orbit
