// The check that keeps an address from outside from naming a local file or another program.
#pragma once

#include <initializer_list>
#include <string_view>

namespace orbit {

// Whether `url` starts with one of `prefixes` (given in lower case, matched in any) and has no control characters.
bool HasScheme(std::string_view url, std::initializer_list<std::string_view> prefixes);

}  // namespace orbit
