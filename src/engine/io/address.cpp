#include "engine/io/address.h"

#include <algorithm>
#include <cctype>

namespace orbit {

bool HasScheme(std::string_view url, std::initializer_list<std::string_view> prefixes) {
  const auto isPrefix = [url](std::string_view prefix) {
    return std::ranges::equal(url.substr(0, prefix.size()), prefix,
                              [](unsigned char given, char wanted) { return std::tolower(given) == wanted; });
  };
  return std::ranges::any_of(prefixes, isPrefix) && std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

}  // namespace orbit
