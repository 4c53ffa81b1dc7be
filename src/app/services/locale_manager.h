// Texts, pictures, share links and short numbers in the player's language.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "foundation/format.h"

namespace orbit::LocaleManager {

// A language code such as "US", stored on the device.
std::string Language();
void SetLanguage(const std::string& code);
// The codes of the languages on offer.
std::vector<std::string> Keys();

// Where the server's text table lacks an id, or is not loaded yet, the client's own words stand in for the texts that
// only it asks for and for those of the boxes that must never be empty.
bool Has(std::string_view id);
std::string GetFormatted(std::string_view id, std::span<const FormatArgument> arguments);

// The text with "{0}", "{1}" and so on filled in. It is empty when it is missing or cannot be formatted.
template <class... Args>
std::string Get(std::string_view id, const Args&... arguments) {
  return GetFormatted(id, std::array<FormatArgument, sizeof...(Args)>{arguments...});
}

template <class... Args>
std::string GetWithPrefix(std::string_view prefix, std::string_view id, const Args&... arguments) {
  return Get(std::string(prefix).append(id), arguments...);
}

template <class... Args>
std::string GetWithPrefix(std::string_view prefix, int id, const Args&... arguments) {
  return GetWithPrefix(prefix, std::to_string(id), arguments...);
}

// Tells of each id that was asked for and has no text. A player only sees a gap; a test should see a failure.
const Signal<std::string_view>& OnMissing();

// Loads, for the present language, the picture that each text with "IMG" in its id names.
Task<> Preload();
Sprite GetSprite(const std::string& id);

// The link to share for a key such as "planet_12"; empty when there is none.
std::string GetLink(std::string_view type);

// 999, 1K, 2M, 12,345B.
std::string GetNumberString(int64_t number);

}  // namespace orbit::LocaleManager
