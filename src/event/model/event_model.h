// What every kind of event shares: its table row, its window and the signals of its beginning and end.
#pragma once

#include "data/event_data.h"
#include "event/model/event.h"

namespace orbit {

// Always held by a shared_ptr.
class EventModel : public Owner, public IEvent, public std::enable_shared_from_this<EventModel> {
 public:
  int Id() const final { return m_Data->Id; }
  std::string Name() const override { return m_Data->Name(); }
  EventType Type() const final { return m_Data->Type; }
  int OrderIndex() const final { return m_Data->OrderIndex; }
  RangeInt Range() const final { return m_Data->Range; }
  orbit::Term Term() const final { return m_Term; }
  orbit::Alignment Alignment() const final;

  bool IsBeginning() const final { return m_IsBeginning; }
  bool IsValid() const final { return IsAvailable() && !m_IsBeginning; }
  bool IsAvailable() const override { return true; }

  const EventSignal& OnBegin() const final { return m_OnBegin; }
  const Countdown& OnTimer() const final { return m_Countdown; }
  const EventSignal& OnEnd() const final { return m_OnEnd; }

  const std::shared_ptr<const EventSettings>& Settings() const final { return m_Settings; }
  Task<> LoadSettings() final;

  void Begin() final { m_IsBeginning = true; }
  void Apply() override {}

 protected:
  explicit EventModel(Row<EventData> data);

  // The art's name in the event's folder.
  virtual std::string SettingsName() const { return "Settings"; }
  void SetEnd(int64_t end);
  void End() { m_OnEnd.Emit(shared_from_this()); }

 private:
  Row<EventData> m_Data;
  orbit::Term m_Term;
  bool m_IsBeginning = false;
  std::shared_ptr<const EventSettings> m_Settings;
  EventSignal m_OnBegin;
  EventSignal m_OnEnd;
  Countdown m_Countdown{[this] { return m_Term.End; }};
  Scope m_Waiting{*this};
};

// A sale window of the shop.
class EventShopModel : public EventModel {
 public:
  explicit EventShopModel(Row<EventData> data) : EventModel(std::move(data)) {}
};

}  // namespace orbit
