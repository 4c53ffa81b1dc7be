// The half of LocaleManager that keeps the pictures with words in them.
#include <map>

#include "app/services/asset_address_manager.h"
#include "app/services/locale_manager.h"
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

bool NamesPicture(const LocaleData& row) { return row.Id.find("IMG") != std::string::npos; }

}  // namespace

Task<> Preload() {
  SpriteMap().clear();
  for (const Row<LocaleData>& row : AssetDataManager::GetDatas<LocaleData>(NamesPicture)) {
    const std::string name = Find(row->LocaleMap, Language());
    if (!name.empty()) SpriteMap()[row->Id] = co_await AssetAddressManager::LoadAssetAsync<Sprite>("locale", name);
  }
}

Sprite GetSprite(const std::string& id) { return Find(SpriteMap(), id); }

}  // namespace orbit::LocaleManager
