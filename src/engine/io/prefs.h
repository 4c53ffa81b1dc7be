// The device's stored key-value settings. The file is its owner's alone, and whole after a kill at any moment.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/signal.h"

namespace orbit::Prefs {

// Reads the store. One that cannot be read is set aside with a logged error. Until this is called, values live in
// memory only.
void Open(std::filesystem::path file);
// Writes pending changes, before any copy of what can be fetched again: where the device has no room for them, those
// copies are dropped first. A failure is logged, and the changes stay pending for the next call.
void Save();
// Fires at each save that failed for lack of room even so.
const Signal<>& OnNoRoom();

int GetInt(const std::string& key, int defaultValue = 0);
void SetInt(const std::string& key, int value);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);

}  // namespace orbit::Prefs
