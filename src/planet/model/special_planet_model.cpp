#include "planet/model/special_planet_model.h"

#include <algorithm>

#include "shop/model/product_manager.h"

namespace orbit {

SpecialPlanetModel::SpecialPlanetModel(Row<PlanetData> data) : m_ActiveTime(data->ActiveTime) {
  Initialize(std::move(data));
  if (Type() != PlanetType::CASH) return;

  const auto products = ProductManager::Instance().Find<PlanetProductModel>(ProductViewType::PLANET);
  const auto product = std::ranges::find(products, Id(), &PlanetProductModel::PlanetId);
  if (product != products.end()) m_Product = *product;
}

}  // namespace orbit
