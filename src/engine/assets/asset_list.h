// The contents of one catalog.json: its assets by address, and the files that they lie in.
#pragma once

#include <map>
#include <variant>

#include "engine/assets/asset_file.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio.h"
#include "engine/core/json.h"

namespace orbit {

struct Asset {
  std::vector<std::string> Labels;
  std::shared_ptr<AssetFile> File;  // Null for data, which stands in the list itself.
  std::variant<std::monostate, Sprite, AudioClip, std::shared_ptr<const Json>> Value;

  bool Carries(std::string_view label) const;
};

using AssetList = std::map<std::string, Asset, std::less<>>;

// Gives the file of a name, which has been found plain, from its entry under "files".
using FileFinder = std::function<std::shared_ptr<AssetFile>(const std::string& name, const Json& entry)>;

// Throws when the list is malformed.
AssetList ParseAssetList(std::string_view text, const FileFinder& findFile);

}  // namespace orbit
