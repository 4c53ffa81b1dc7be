// A timed event, as the manager and the screens know every kind of it.
#pragma once

#include <memory>
#include <string>

#include "data/enums.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "event/model/countdown.h"
#include "event/model/event_settings.h"
#include "foundation/ranges.h"

namespace orbit {

class IEvent;
using EventSignal = Signal<std::shared_ptr<IEvent>>;

class IEvent {
 public:
  virtual ~IEvent() = default;

  virtual int Id() const = 0;
  virtual std::string Name() const = 0;
  virtual EventType Type() const = 0;
  virtual int OrderIndex() const = 0;
  // The levels that take part.
  virtual RangeInt Range() const = 0;
  virtual orbit::Term Term() const = 0;
  // The side of its button. Throws when the table names neither.
  virtual orbit::Alignment Alignment() const = 0;

  virtual bool IsBeginning() const = 0;
  // It may still begin.
  virtual bool IsValid() const = 0;
  // There is something in it for the player: it is not completed, sold out or withheld by the server.
  virtual bool IsAvailable() const = 0;

  // Fires when the window opens. None of the three replays.
  virtual const EventSignal& OnBegin() const = 0;
  // The countdown to the end of the window.
  virtual const Countdown& OnTimer() const = 0;
  // Fires when the window closes, and earlier for a completed symbol event; so possibly more than once.
  virtual const EventSignal& OnEnd() const = 0;

  // Null until LoadSettings is done.
  virtual const std::shared_ptr<const EventSettings>& Settings() const = 0;
  virtual Task<> LoadSettings() = 0;

  virtual void Begin() = 0;
  virtual void Apply() = 0;
};

}  // namespace orbit
