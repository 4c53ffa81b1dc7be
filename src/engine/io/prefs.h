// The device's stored key-value settings. The file is its owner's alone, and whole after a kill at any moment.
#pragma once

#include <filesystem>
#include <string>

namespace orbit::Prefs {

// Reads the store. One that cannot be read is set aside with a logged error. Until this is called, values live in
// memory only.
void Open(std::filesystem::path file);
// Writes pending changes; a failure is logged.
void Save();

int GetInt(const std::string& key, int defaultValue = 0);
void SetInt(const std::string& key, int value);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);

}  // namespace orbit::Prefs
