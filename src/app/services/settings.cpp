/*
 * Holds the one settings object of the run, reads settings from JSON and looks up tokens and
 * advert units in them.
 */
#include "app/services/settings.h"

#include <fmt/format.h>

#include "engine/io/files.h"
#include "foundation/collections.h"

namespace orbit {

Settings& Settings::Current() {
  // Built at the first call and shared by reference, so a change made by one caller is seen by the
  // others.
  static Settings settings;
  return settings;
}

Settings Settings::Read(const std::filesystem::path& file) {
  const std::optional<std::string> text = Files::Read(file);
  if (!text) throw std::runtime_error(fmt::format("Cannot read the settings file {}", file.string()));
  return Require<Settings>(ReadJson(*text));
}

std::string PlatformTypeExtensions::ToAttributionToken(PlatformType type) {
  return Find(Settings::Current().Attribution.LoginTokens, Name(type));
}

std::string AdTypeExtensions::ToAdUnitID(eAdType type) {
  const AdvertSettings& adverts = Settings::Current().Adverts;
  const std::string unit = Find(adverts.UnitIds, EnumName(type));
  // The prefix goes only before a unit that was found, so empty still means none; "a/1" becomes
  // "rewarded-a/1" with the default prefix.
  return unit.empty() ? unit : adverts.UnitPrefix + unit;
}

}  // namespace orbit
