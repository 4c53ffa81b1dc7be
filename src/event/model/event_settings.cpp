/*
 * Loads the JSON that describes an event's art, then the pictures whose addresses it holds, one
 * after another. The caller gets the settings only once they are complete.
 */
#include "event/model/event_settings.h"

#include <stdexcept>

#include "app/services/asset_address_manager.h"
#include "foundation/json_extensions.h"

namespace orbit {

namespace {

// The parameters are taken by value, so the coroutine owns them while it is suspended. An empty
// address gives an empty sprite without a load.
Task<Sprite> LoadPicture(Json settings, std::string key) {
  const auto address = ToObject<std::string>(settings, key);
  co_return address.empty() ? Sprite() : co_await AssetAddressManager::LoadAssetAsync<Sprite>(address);
}

}  // namespace

Task<std::shared_ptr<const EventSettings>> LoadEventSettings(int eventId, std::string name) {
  // The id is padded to six digits: event 42 with the name "main" gives "000042/main".
  const std::string address = fmt::format("{:06}/{}", eventId, name);
  const Json data = co_await AssetAddressManager::LoadAssetAsync<Json>("event", address);
  if (!data.is_object()) throw std::runtime_error("The event art is missing: " + address);

  auto settings = std::make_shared<EventSettings>();
  settings->Type = ToObject<EventType>(data, "Type");
  settings->Icon = co_await LoadPicture(data, "Icon");
  settings->Title = co_await LoadPicture(data, "Title");
  settings->Banner = co_await LoadPicture(data, "Banner");
  settings->Symbol = co_await LoadPicture(data, "Symbol");
  co_return settings;
}

}  // namespace orbit
