/*
 * Drives an event's window from one countdown to its end: the ticks also watch for the start, and
 * completion emits the end.
 */
#include "event/model/event_model.h"

#include <stdexcept>

#include "app/services/time_manager.h"

namespace orbit {

EventModel::EventModel(Row<EventData> data) : m_Data(std::move(data)), m_Term{m_Data->StartTime, m_Data->EndTime} {
  // The start is looked for on the server's clock, which runs on while the game is suspended.
  m_Countdown.OnTick().Subscribe(m_Waiting, [this] {
    if (TimeManager::CurrentTimestamp() < m_Term.Start) return;
    // Dropped before the signal, so the beginning is emitted once and later ticks skip the check.
    m_Waiting.Renew();
    m_OnBegin.Emit(shared_from_this());
  });
  m_Countdown.OnCompleted().Subscribe(*this, [this] { End(); });
}

Alignment EventModel::Alignment() const {
  switch (m_Data->IconPosition) {
    case 1: return orbit::Alignment::LEFT;
    case 2: return orbit::Alignment::RIGHT;
    default: throw std::runtime_error(fmt::format("Event Alignment Exception: {}", m_Data->IconPosition));
  }
}

void EventModel::SetEnd(int64_t end) {
  // Stores the new end and restarts only if it differs, which also revives a countdown that has
  // completed.
  if (std::exchange(m_Term.End, end) != end) m_Countdown.Restart();
}

Task<> EventModel::LoadSettings() {
  if (!m_Settings) m_Settings = co_await LoadEventSettings(Id(), SettingsName());
}

}  // namespace orbit
