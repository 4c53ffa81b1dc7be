/*
 * Reads the planet's id from the reward id of the product row, and words the store tag from the
 * running sale or the bonus.
 */
#include "planet/model/planet_product_model.h"

#include <stdexcept>

#include "app/services/locale_manager.h"
#include "event/model/event_normal_package_model.h"
#include "foundation/convert_extensions.h"

namespace orbit {

PlanetProductModel::PlanetProductModel(Row<ProductData> data, std::string priceString)
    : StoreProductModel(std::move(data), std::move(priceString)) {
  const auto id = ParseInt(Data().RewardId);
  // Thrown from the constructor, so no product object exists without a parsed planet id.
  if (!id) throw std::runtime_error(fmt::format("\"{}\" is not a planet id", Data().RewardId));
  m_PlanetId = *id;
}

std::string PlanetProductModel::TagString() const {
  if (const auto sale = std::dynamic_pointer_cast<EventNormalPackageModel>(Event())) return sale->Tag();
  return LocaleManager::Get("UI_DESC_12026", FormatNumber(BonusPercent()));
}

}  // namespace orbit
