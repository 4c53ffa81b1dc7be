/*
 * Builds rows that have one column per language. LanguageColumns turns the whole JSON object into
 * a map and drops string_id, which holds a row's key and not a text.
 */
#include "data/core_data.h"

#include <fmt/format.h>

namespace orbit {
namespace {

constexpr std::string_view kTextId = "string_id";

OrderedMap<std::string> LanguageColumns(const Json& data) {
  auto columns = ToObject<OrderedMap<std::string>>(data);
  std::erase_if(columns, [](const auto& column) { return column.first == kTextId; });
  return columns;
}

}  // namespace

void LocaleData::Deserialize(const Json& data) {
  Id = ToObject<std::string>(data, kTextId);
  LocaleMap = LanguageColumns(data);
}

void ShareLinkData::Deserialize(const Json& data) {
  // Type "planet" with item 12 gives "planet_12".
  Id = fmt::format("{}_{}", Type, ItemId);
  LocaleMap = LanguageColumns(data);
}

}  // namespace orbit
