/*
 * Asks for the end moment at every tick and emits the seconds left, until none remain and
 * completion is announced.
 */
#include "event/model/countdown.h"

#include <algorithm>

#include "app/services/time_manager.h"
#include "engine/core/time.h"

namespace orbit {

Countdown::Countdown(std::function<int64_t()> end) : m_End(std::move(end)) { Restart(); }

void Countdown::Restart() {
  After(m_Timers.Renew(), 0, [this] { Tick(); });
  Every(m_Timers, 1, [this] { Tick(); });
}

int64_t Countdown::Remaining() const { return std::max<int64_t>(0, TimeManager::SecondsUntil(m_End())); }

void Countdown::Tick() {
  if (const int64_t remaining = Remaining(); remaining > 0) return m_OnTick.Emit(remaining);
  // Stopped before the signal, so a listener may call Restart without losing its new timers.
  m_Timers.Renew();
  m_OnCompleted.Emit();
}

}  // namespace orbit
