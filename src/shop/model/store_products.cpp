/*
 * Turns rows of product data into the amounts, names and rewards that the shop's tiles show.
 */
#include "shop/model/store_products.h"

#include "app/services/locale_manager.h"
#include "slot/model/item_model.h"
#include "slot/model/reward_manager.h"

namespace orbit {

int64_t CoinProductModel::GetOriginalAmount(int64_t defaultCoin) const { return GetCoinAmount(Data(), defaultCoin); }

// The base is initialised before m_Type, so Data() can already be read here although the row was
// moved away from `data`.
ConsumableProductModel::ConsumableProductModel(Row<ProductData> data, std::string priceString)
    : StoreProductModel(std::move(data), std::move(priceString)), m_Type(RewardManager::Instance().GetType(Data())) {}

std::string ConsumableProductModel::Name() const {
  // Coins and minion potions go through the locale's number format; other goods show the plain
  // digits of the amount.
  const bool isShortened = m_Type == ItemType::COIN || m_Type == ItemType::MINION_POTION;
  return isShortened ? LocaleManager::GetNumberString(Amount()) : std::to_string(Amount());
}

SpecialProductModel::SpecialProductModel(Row<ProductData> data, std::string priceString)
    : StoreProductModel(std::move(data), std::move(priceString)), m_Contents(GetPackageContents(Data().RewardId)) {}

RewardList SpecialProductModel::Items() const { return RewardManager::Instance().Parse(m_Contents); }

}  // namespace orbit
