/*
 * Finds texts by id in the player's language, fills in their arguments and shortens large numbers.
 * A text comes from the server's table or else from OwnWords, then passes through Format and
 * WithLineBreaks. The language is read from Prefs on each lookup, so a change takes effect with
 * the next text.
 */
#include "app/services/locale_manager.h"

#include "app/services/own_words.h"

#include "data/asset_data_manager.h"
#include "data/core_data.h"
#include "engine/io/prefs.h"
#include "foundation/collections.h"
#include "foundation/debug_x.h"

namespace orbit::LocaleManager {
namespace {

constexpr char kLanguageCode[] = "LanguageCode";

Signal<std::string_view> g_OnMissing;

template <class T>
std::string InLanguage(std::string_view id) {
  const Row<T> row = AssetDataManager::GetData<T>(id);
  return row ? Find(row->LocaleMap, Language()) : "";
}

// The server's words win; the client's own stand in for a row or a language that the table lacks.
std::string TextOf(std::string_view id) {
  std::string text = InLanguage<LocaleData>(id);
  return text.empty() ? std::string(OwnWords::Find(id, Language())) : text;
}

std::string WithLineBreaks(std::string text) {
  // The table writes a line break as two characters, a backslash and an n; each pair becomes one
  // real line break.
  for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

std::string Language() { return Prefs::GetString(kLanguageCode, "US"); }

void SetLanguage(const std::string& code) {
  Prefs::SetString(kLanguageCode, code);
  Prefs::Save();
}

std::vector<std::string> Keys() {
  // This one row stands for the whole table: a language missing from it is not offered, even if
  // other rows have it.
  const Row<LocaleData> row = AssetDataManager::GetData<LocaleData>("UI_TITLE_11000");
  if (!row) throw std::runtime_error("The text table lacks the row that lists the languages");
  std::vector<std::string> codes;
  for (const auto& [code, text] : row->LocaleMap) codes.push_back(code);
  return codes;
}

bool Has(std::string_view id) {
  return AssetDataManager::HasData<LocaleData>(id) || !OwnWords::Find(id, Language()).empty();
}

std::string GetFormatted(std::string_view id, std::span<const FormatArgument> arguments) {
  const std::string text = TextOf(id);
  // An empty id gives an empty text without being reported as missing.
  if (text.empty() && !id.empty()) g_OnMissing.Emit(id);
  try {
    // Without arguments the text skips Format, so braces in it stay as they are.
    return WithLineBreaks(arguments.empty() ? text : Format(text, arguments));
  } catch (const std::invalid_argument& failure) {
    DebugX::LogError("{}: {}", id, failure.what());
    return "";
  }
}

const Signal<std::string_view>& OnMissing() { return g_OnMissing; }

std::string GetLink(std::string_view type) { return InLanguage<ShareLinkData>(type); }

std::string GetNumberString(int64_t number) {
  // Whole division cuts off the rest, so 1,999 becomes 1K and 2,999,999 becomes 2M. Negative
  // numbers pass every test and are written out in full.
  if (number >= 1'000'000'000) return FormatNumber(number / 1'000'000'000) + "B";
  if (number >= 1'000'000) return FormatNumber(number / 1'000'000) + "M";
  if (number >= 1'000) return FormatNumber(number / 1'000) + "K";
  return std::to_string(number);
}

}  // namespace orbit::LocaleManager
