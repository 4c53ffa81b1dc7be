/*
 * Keeps integers, texts and flags in Prefs under keys that carry the user id, so players on one
 * device do not overwrite each other. SetUserId must come before the reads and writes meant for a
 * player; until then they go to user 0.
 */
#include "app/services/cache_manager.h"

#include <fmt/format.h>

#include "engine/io/prefs.h"
#include "foundation/convert_extensions.h"

namespace orbit {

int CacheManager::GetInt(std::string_view key, int defaultValue) const {
  return Prefs::GetInt(StoredKey(key), defaultValue);
}

void CacheManager::SetInt(std::string_view key, int value) {
  Prefs::SetInt(StoredKey(key), value);
  Prefs::Save();
}

std::string CacheManager::GetString(std::string_view key, const std::string& defaultValue) const {
  return Prefs::GetString(StoredKey(key), defaultValue);
}

void CacheManager::SetString(std::string_view key, const std::string& value) {
  Prefs::SetString(StoredKey(key), value);
  Prefs::Save();
}

bool CacheManager::GetBoolean(std::string_view key, bool defaultValue) const {
  const std::string word = ToLower(Trim(GetString(key)));
  // " TRUE " gives true and "False" gives false; a missing value or another word gives the
  // default.
  return word == "true" || (word != "false" && defaultValue);
}

void CacheManager::SetBoolean(std::string_view key, bool value) { SetString(key, value ? "True" : "False"); }

// For user 42, "Coins" is stored as "42_Coins".
std::string CacheManager::StoredKey(std::string_view key) const { return fmt::format("{}_{}", m_UserId, key); }

}  // namespace orbit
