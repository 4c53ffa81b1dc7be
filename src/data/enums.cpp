/*
 * Converts enum values to and from text. Both pay-table functions rely on a key's position in
 * kPayTableKeys being its PayTableType value, so the array and the enum must change together.
 */
#include "data/enums.h"

#include <algorithm>
#include <array>

#include "foundation/collections.h"

namespace orbit {
namespace {

// In the order of PayTableType.
constexpr std::array<std::string_view, 12> kPayTableKeys = {"sCo3",   "sCo2",   "sCo1", "bCo3", "bCo2",  "bCo1",
                                                            "shield", "attack", "raid", "spin", "event", "none"};

}  // namespace

PayTableType PayTableTypeExtensions::Parse(std::string_view key) {
  const auto found = std::ranges::find(kPayTableKeys, key);
  // The position becomes the value: "shield" stands at index 6, which is SHIELD.
  return found == kPayTableKeys.end() ? PayTableType::NONE : static_cast<PayTableType>(found - kPayTableKeys.begin());
}

std::string_view PayTableTypeExtensions::ToKey(PayTableType type) { return Find(kPayTableKeys, type); }

std::string PlatformTypeExtensions::Name(PlatformType type) {
  switch (type) {
    case PlatformType::GOOGLE: return "Google";
    case PlatformType::APPLE: return "Apple";
    case PlatformType::FACEBOOK: return "Facebook";
    // Covers GUEST and any number outside the enum.
    default: return "Guest";
  }
}

}  // namespace orbit
