/*
 * Keeps the object templates in one map by address.
 */
#include "engine/assets/templates.h"

#include <map>

namespace orbit::Templates {
namespace {

auto& Registry() {
  // Made on first use, so static RegisterTemplate objects can add to it in whatever order they are
  // constructed.
  static auto& registry = *new std::map<std::string, Template, std::less<>>;
  return registry;
}

}  // namespace

const Template* Find(std::string_view address) {
  const auto found = Registry().find(address);
  return found == Registry().end() ? nullptr : &found->second;
}

std::vector<const Template*> All() {
  std::vector<const Template*> all;
  for (const auto& [address, each] : Registry()) all.push_back(&each);
  return all;
}

// An address added again replaces the earlier template.
void Add(Template added) { Registry().insert_or_assign(added.Address, added); }

}  // namespace orbit::Templates
