// The art of one event or package.
#pragma once

#include <memory>
#include <string>

#include "data/enums.h"
#include "engine/assets/sprite.h"
#include "engine/core/task.h"

namespace orbit {

struct EventSettings {
  EventType Type{};
  Sprite Icon;    // Of the side button.
  Sprite Title;   // Of its windows.
  Sprite Banner;  // Of its popup.
  Sprite Symbol;  // What a symbol event counts.
};

// Loads the asset `name` from the event's folder, with its pictures. Fails when there is no such asset.
Task<std::shared_ptr<const EventSettings>> LoadEventSettings(int eventId, std::string name);

}  // namespace orbit
