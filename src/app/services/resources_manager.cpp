/*
 * Resolves a player's picture reference to an address, either through a profile row or by decoding
 * Base64 text, and gives an empty string when that fails.
 */
#include "app/services/resources_manager.h"

#include "data/asset_data_manager.h"
#include "data/core_data.h"
#include "foundation/convert_extensions.h"

namespace orbit {

std::string ResourcesManager::GetProfile(ProfileType type, std::string_view value) const {
  if (type == ProfileType::I) {
    const std::optional<int> id = ParseInt(value);
    // Text that is no number skips the lookup and ends as an empty string, like an id without a
    // row.
    const Row<ProfileData> row = id ? AssetDataManager::GetData<ProfileData>(*id) : nullptr;
    return row ? m_Url + row->ProfilePath : "";
  }
  try {
    return Base64Decode(value);
  } catch (const std::invalid_argument&) {
    return "";
  }
}

}  // namespace orbit
