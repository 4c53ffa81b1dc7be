// Small values kept on the device for each player who signs in on it. Every write is saved at once.
#pragma once

#include <string>
#include <string_view>

#include "foundation/singleton.h"

namespace orbit {

class CacheManager : public Singleton<CacheManager> {
 public:
  // Whose values these are. The player's state says so whenever it takes a player record.
  void SetUserId(int userId) { m_UserId = userId; }

  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  std::string GetString(std::string_view key, const std::string& defaultValue = "") const;
  void SetString(std::string_view key, const std::string& value);
  bool GetBoolean(std::string_view key, bool defaultValue = false) const;
  void SetBoolean(std::string_view key, bool value);

 private:
  std::string StoredKey(std::string_view key) const;

  int m_UserId = 0;
};

}  // namespace orbit
