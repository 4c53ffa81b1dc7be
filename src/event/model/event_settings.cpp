#include "event/model/event_settings.h"

#include <stdexcept>

namespace orbit {

Task<std::shared_ptr<const EventSettings>> LoadEventSettings(int eventId, std::string name) {
  throw std::runtime_error(fmt::format("The event art is missing: {:06}/{}", eventId, name));
  co_return nullptr;
}

}  // namespace orbit
