// The asset catalogue: sprites, sounds, data and object templates by address and label, shipped or remote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/audio/audio.h"
#include "engine/core/json.h"
#include "engine/core/task.h"
#include "engine/scene/node.h"

namespace orbit::Catalog {

// Reads the list of the shipped assets. Remote files are kept in `cacheFolder`.
void Open(const std::filesystem::path& assetFolder, const std::filesystem::path& cacheFolder);

// Says where the remote list and its files lie. The list is fetched when something first needs it, and again after a
// failure or the next call of this.
void SetRemotePath(std::string url);

// The addresses that carry a label, shortest first. Waits for the remote list unless shipped assets carry the label.
Task<std::vector<std::string>> Locations(std::string label);

// The bytes that an address or a label still has to download.
Task<int64_t> DownloadSize(std::string key);
// Files are checked against their listed size and digest before they enter the cache. A failed one may be tried again.
Task<> Download(std::string key);

// A remote asset is downloaded first, or its running download waited for; the task fails when that does. An unknown
// address, or one of another kind, gives an empty value. What is on the device is there without waiting.
template <class T>
Task<T> Load(std::string address);
template <>
Task<Sprite> Load(std::string address);
template <>
Task<AudioClip> Load(std::string address);
template <>
Task<Json> Load(std::string address);

// Builds the template under `parent` in a later frame. Gives null for an unknown address, and is cancelled when the
// parent is gone by then.
Task<Ref<Node>> Instantiate(std::string address, Ref<Node> parent);

}  // namespace orbit::Catalog
