#include "planet/model/special_planet_model.h"

#include <algorithm>

#include "app/services/cache_manager.h"
#include "card/model/card_manager.h"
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
  // With nothing stored it was built out of this device's sight, and only the card tells.
  const int copiesWhenPaid = CacheManager::Instance().GetInt(RewardDueKey(Id()), Card() ? 1 : 0);
  return !IsLocked() && IsCompleted() && CardCopies() < copiesWhenPaid;
}

void SpecialPlanetModel::SetIsRewardDue(bool isDue) {
  // What is stored is the number of copies that the completion will leave, which shows it done if its reply is lost.
  CacheManager::Instance().SetInt(RewardDueKey(Id()), isDue ? CardCopies() + 1 : 0);
}

int SpecialPlanetModel::CardCopies() const {
  for (const auto& card : CardManager::Instance().Items()) {
    if (Card() && card->Id() == Card()->Id && card->IsHad()) return static_cast<int>(card->Amount());
  }
  return 0;
}

}  // namespace orbit
