/*
 * Joins a shop product to the pack it sells, found by the product's reward id.
 */
#include "card/model/card_pack_product_model.h"

#include <stdexcept>

#include "data/asset_data_manager.h"
#include "foundation/format.h"
#include "slot/model/reward_manager.h"

namespace orbit {

// The base is built first and takes over the row, so the later initialisers read it through
// Data().
CardPackProductModel::CardPackProductModel(Row<ProductData> data)
    : ProductModel(std::move(data)),
      m_Pack(AssetDataManager::GetData<CardPackData>(Data().RewardId)),
      m_Type(RewardManager::Instance().GetType(Data())) {
  if (!m_Pack) throw std::runtime_error("CardPack type not found: " + Data().RewardId);
}

std::string CardPackProductModel::PriceString() const { return FormatNumber(Price()); }

}  // namespace orbit
