#include "planet/model/special_planet_model.h"

#include <algorithm>

#include "app/services/cache_manager.h"
#include "shop/model/product_manager.h"

namespace orbit {
namespace {

std::string RewardDueKey(int id) { return fmt::format("Special_Planet_Due_{}", id); }

}  // namespace

SpecialPlanetModel::SpecialPlanetModel(Row<PlanetData> data) : m_ActiveTime(data->ActiveTime) {
  Initialize(std::move(data));
  if (Type() != PlanetType::CASH) return;

  const auto products = ProductManager::Instance().Find<PlanetProductModel>(ProductViewType::PLANET);
  const auto product = std::ranges::find(products, Id(), &PlanetProductModel::PlanetId);
  if (product != products.end()) m_Product = *product;
}

bool SpecialPlanetModel::IsRewardDue() const {
  return !IsLocked() && IsCompleted() && CacheManager::Instance().GetBoolean(RewardDueKey(Id()));
}

void SpecialPlanetModel::SetIsRewardDue(bool isDue) { CacheManager::Instance().SetBoolean(RewardDueKey(Id()), isDue); }

}  // namespace orbit
