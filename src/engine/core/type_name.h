// The name of a class without its namespaces, by which templates, scenes and views are known.
#pragma once

#include <string_view>

namespace orbit {

template <class T>
constexpr std::string_view TypeName() {
  std::string_view name = __PRETTY_FUNCTION__;  // "... [T = orbit::Name]"
  name = name.substr(name.find("T = ") + 4);
  name = name.substr(0, name.find_first_of("<]"));
  return name.substr(name.rfind(':') + 1);
}

}  // namespace orbit
