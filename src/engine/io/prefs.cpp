#include "engine/io/prefs.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/io/files.h"

namespace orbit::Prefs {
namespace {

namespace fs = std::filesystem;

struct Store {
  fs::path File;
  Json Values = Json::object();
  bool IsChanged = false;
  // Each value as the file has it. A long one, such as the ids of a long news feed, is then not written out anew
  // whenever another value changes.
  std::unordered_map<std::string, std::string> Texts;
};

Store& Get() {
  static Store& store = *new Store;
  return store;
}

// The file may hold a guest's only credential, so it is kept for whoever can mend it.
bool SetAside(const fs::path& file) {
  std::error_code error;
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.unreadable-{}", file.string(), number);
  }
  fs::rename(file, aside, error);
  Log::Error(fmt::format("The stored settings in {} cannot be read; {}", file.string(),
                         error ? "nothing will be stored in this run" : "they are now in " + aside.string()));
  return !error;
}

Signal<>& NoRoom() {
  static Signal<>& signal = *new Signal<>;
  return signal;
}

void Set(const std::string& key, Json value) {
  Json& stored = Get().Values[key];
  if (stored == value) return;
  stored = std::move(value);
  Get().Texts.erase(key);
  Get().IsChanged = true;
}

// A value as it stands one level into the whole store's dump with an indent of 2. A long value is plain ASCII text,
// which is quoted faster without the value's own dump.
std::string Dump(const Json& value) {
  const auto isAscii = [](unsigned char c) { return c < 0x80; };
  if (!value.is_string() || !std::ranges::all_of(value.get_ref<const std::string&>(), isAscii)) {
    // Only a nested array or object spans lines, and no line break is left unescaped in a string.
    std::string text;
    for (const char c : value.dump(2, ' ', false, Json::error_handler_t::replace)) {
      text += c;
      if (c == '\n') text += "  ";
    }
    return text;
  }
  std::string text;
  text.reserve(value.get_ref<const std::string&>().size() * 9 / 8 + 2);
  AppendQuoted(text, value.get_ref<const std::string&>());
  return text;
}

// As Json's own dump with an indent of 2 has it.
std::string Text(Store& store) {
  size_t size = 4;
  for (const auto& [key, value] : store.Values.items()) {
    std::string& entry = store.Texts[key];
    if (entry.empty()) entry = Dump(key).append(": ").append(Dump(value));
    size += entry.size() + 4;
  }
  std::string text = "{";
  text.reserve(size);
  for (const auto& [key, value] : store.Values.items()) {
    text += text.size() == 1 ? "\n  " : ",\n  ";
    text += store.Texts[key];
  }
  text += store.Values.empty() ? "}" : "\n}";
  return text;
}

}  // namespace

void Open(fs::path file) {
  Get() = {.File = file};
  std::error_code error;
  if (!fs::exists(file, error) && !error) return;
  Json values = ReadJson(Files::Read(file).value_or(""), std::nothrow);
  if (values.is_object()) {
    Get().Values = std::move(values);
  } else if (!SetAside(file)) {
    Get().File.clear();
  }
}

void Save() {
  Store& store = Get();
  if (!store.IsChanged || store.File.empty()) return;
  try {
    Files::WriteBeforeCopies(store.File, Text(store));
    store.IsChanged = false;
  } catch (const Files::NoRoom& failure) {
    Log::Error(fmt::format("The stored settings are not kept: {}", failure.what()));
    NoRoom().Emit();
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
  }
}

const Signal<>& OnNoRoom() { return NoRoom(); }

int GetInt(const std::string& key, int defaultValue) {
  const auto found = Get().Values.find(key);
  return found != Get().Values.end() && found->is_number_integer() ? found->get<int>() : defaultValue;
}

void SetInt(const std::string& key, int value) { Set(key, value); }

std::string GetString(const std::string& key, const std::string& defaultValue) {
  const auto found = Get().Values.find(key);
  return found != Get().Values.end() && found->is_string() ? found->get<std::string>() : defaultValue;
}

void SetString(const std::string& key, const std::string& value) { Set(key, value); }

void DeleteKey(const std::string& key) {
  Get().Texts.erase(key);
  if (Get().Values.erase(key) > 0) Get().IsChanged = true;
}

}  // namespace orbit::Prefs
