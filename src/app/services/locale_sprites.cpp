// The half of LocaleManager that keeps the pictures with words in them.
#include <algorithm>
#include <map>

#include "app/services/asset_address_manager.h"
#include "app/services/locale_manager.h"
#include "app/services/own_words.h"
#include "data/asset_data_manager.h"
#include "data/core_data.h"
#include "foundation/collections.h"

namespace orbit::LocaleManager {
namespace {

// Never destroyed, because at exit the renderer goes first.
std::map<std::string, Sprite>& SpriteMap() {
  static auto& sprites = *new std::map<std::string, Sprite>;
  return sprites;
}

bool NamesPicture(std::string_view id) { return id.find("IMG") != std::string::npos; }

// By id, the name of each picture in the present language: the table's rows first, then those that only the client's
// own words name. Rows without a text for the language are skipped, and the client's own words stand in for them as
// they do for a text.
std::vector<std::pair<std::string, std::string>> PictureNames() {
  std::vector<std::pair<std::string, std::string>> names;
  for (const Row<LocaleData>& row :
       AssetDataManager::GetDatas<LocaleData>([](const LocaleData& row) { return NamesPicture(row.Id); })) {
    names.emplace_back(row->Id, Find(row->LocaleMap, Language()));
  }
  std::erase_if(names, [](const auto& entry) { return entry.second.empty(); });
  const auto isNamed = [&names](std::string_view id) {
    return std::ranges::any_of(names, [id](const auto& entry) { return entry.first == id; });
  };
  for (const OwnWords::Words& words : OwnWords::ClientTexts()) {
    if (NamesPicture(words.Id) && !isNamed(words.Id)) {
      names.emplace_back(words.Id, OwnWords::Find(words.Id, Language()));
    }
  }
  return names;
}

}  // namespace

Task<> Preload() {
  SpriteMap().clear();
  for (const auto& [id, name] : PictureNames()) {
    SpriteMap()[id] = co_await AssetAddressManager::LoadAssetAsync<Sprite>("locale", name);
  }
}

Sprite GetSprite(const std::string& id) { return Find(SpriteMap(), id); }

}  // namespace orbit::LocaleManager
