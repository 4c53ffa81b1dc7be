#include "shop/model/product_manager.h"

#include "app/services/locale_manager.h"
#include "card/model/card_pack_product_model.h"
#include "data/asset_data_manager.h"
#include "data/event_data.h"
#include "event/model/event_manager.h"
#include "foundation/collections.h"
#include "planet/model/planet_product_model.h"
#include "shop/model/attribution_manager.h"
#include "shop/model/iap_manager.h"
#include "shop/model/offer_wall_manager.h"
#include "shop/model/shop_command.h"
#include "shop/model/store_products.h"
#include "slot/model/reward_manager.h"
#include "slot/model/user_manager.h"

namespace orbit {

namespace {

// The event token that the tables give for a store product.
std::string FindAttributionKey(const std::string& productId) {
  const auto sells = [&](const auto& row) { return row.ProductId == productId; };
  if (const auto row = AssetDataManager::GetData<ProductData>(sells)) return row->AttributionKey;
  if (const auto row = AssetDataManager::GetData<EventNormalPackageData>(sells)) return row->AttributionKey;
  if (const auto row = AssetDataManager::GetData<EventRandomPackageData>(sells)) return row->AttributionKey;
  return "";
}

}  // namespace

void ProductManager::OnInitialize() {
  m_Map.clear();
  for (const auto& row : AssetDataManager::GetDatas<ProductData>()) {
    if (IsStoreId(row->ProductId) && !IAPManager::Instance().IsInitialized()) continue;
    try {
      if (auto product = MakeProduct(row)) m_Map[row->ViewType].push_back(std::move(product));
    } catch (const std::exception& failure) {
      Log::Error(fmt::format("Product {} is skipped: {}", row->Id, failure.what()));
    }
  }
  EventManager::Instance().OnEventBegin().Subscribe(m_Catalogue.Renew(),
                                                    [this](const auto& event) { LinkEvent(event); });
}

std::shared_ptr<IProduct> ProductManager::MakeProduct(const Row<ProductData>& row) const {
  const std::string price = GetPriceString(row->ProductId);
  switch (row->ViewType) {
    case ProductViewType::SPECIAL: return std::make_shared<SpecialProductModel>(row, price);
    case ProductViewType::COIN:
    case ProductViewType::NOCOIN: return std::make_shared<CoinProductModel>(row, price);
    case ProductViewType::SPIN:
    case ProductViewType::MINION:
    case ProductViewType::NOSPIN: return std::make_shared<ConsumableProductModel>(row, price);
    case ProductViewType::CARDPACK: return std::make_shared<CardPackProductModel>(row);
    case ProductViewType::PLANET: return std::make_shared<PlanetProductModel>(row, price);
    default: return nullptr;
  }
}

void ProductManager::LinkEvent(const std::shared_ptr<IEvent>& event) {
  for (const auto& [type, products] : m_Map) {
    const auto product = orbit::Find(products, [&](const auto& item) { return item->EventId() == event->Id(); });
    if (product) product->SetEvent(event);
  }
}

std::vector<std::string> ProductManager::GetProducts() const {
  return GetStoreIds(AssetDataManager::GetDatas<ProductData>());
}

std::string ProductManager::GetPriceString(const std::string& productId) const {
  return IsStoreId(productId) ? IAPManager::Instance().GetPriceString(productId) : "";
}

ProductManager::ProductList ProductManager::ListOf(ProductViewType type) const { return orbit::Find(m_Map, type); }

std::string ProductManager::GetName(ProductViewType type) const {
  switch (type) {
    case ProductViewType::SPECIAL: return LocaleManager::Get("UI_BT_13021");
    case ProductViewType::SPIN: return LocaleManager::Get("UI_BT_13022");
    case ProductViewType::COIN: return LocaleManager::Get("UI_BT_13023");
    case ProductViewType::MINION: return LocaleManager::Get("UI_BT_13024");
    case ProductViewType::CARDPACK: return LocaleManager::Get("UI_BT_13025");
    default: return "ETC";
  }
}

int ProductManager::UnlockLevel(ProductViewType type) const {
  switch (type) {
    case ProductViewType::SPECIAL:
    case ProductViewType::MINION: return 4;
    case ProductViewType::CARDPACK: return 3;
    default: return 1;
  }
}

bool ProductManager::IsLocked(ProductViewType type) const {
  return UserManager::Instance().Level() < UnlockLevel(type);
}

void ProductManager::Set(const Json& token) {
  if (const auto entity = ToObject<std::optional<ShopInfoEntity>>(token, "shop")) Set(*entity);
}

void ProductManager::Set(const ShopInfoEntity& entity) {
  EventManager& events = EventManager::Instance();
  for (const auto& [id, count] : entity.Limit) {
    for (const auto& [type, products] : m_Map) {
      const auto product = orbit::Find(products, [&](const auto& item) { return item->Id() == id; });
      if (product) product->Limit().Value = count;
    }
    events.SetLimit(id, count);
  }
  events.SetNormalPackage(entity.Package);
  events.SetRandomPackage(entity.RandomPackage);
}

Task<RewardList> ProductManager::Buy(std::string productId) {
  const StorePurchase purchase = co_await IAPManager::Instance().Purchase(productId);
  RewardList rewards;
  Parse(co_await PurchaseComplete(purchase), rewards);
  co_return rewards;
}

Task<std::vector<RewardEntity>> ProductManager::PurchaseComplete(StorePurchase purchase) {
  const std::vector<RewardEntity> goods = co_await ShopCommand::Purchase(ShopCommand::Receipt{purchase.Receipt});
  IAPManager::Instance().Finish(purchase);
  try {
    co_await ShopCommand::GetShopInfo();
  } catch (const std::exception& failure) {
    // The goods have arrived, so the purchase has not failed; the limits catch up with the next shop state.
    Log::Error(fmt::format("The shop's state is not up to date after a purchase: {}", failure.what()));
  }
  co_return goods;
}

Task<> ProductManager::CompletePendingPurchases() {
  for (const StorePurchase& purchase : IAPManager::Instance().Unfinished()) {
    try {
      co_await PurchaseComplete(purchase);
      Report(purchase.ProductId, FindAttributionKey(purchase.ProductId));
    } catch (const std::exception& failure) {
      Log::Error(fmt::format("The purchase of {} is still unfinished: {}", purchase.ProductId, failure.what()));
    }
  }
}

void ProductManager::Report(const std::string& productId, const std::string& attributionKey) const {
  const StoreProduct product = IAPManager::Instance().GetProduct(productId);
  AttributionManager::Instance().BuyInApp(attributionKey, product.Price, product.Currency);
  OfferWallManager::Instance().BuyInapp(productId, product.Currency, product.Price);
}

void ProductManager::Parse(const std::vector<RewardEntity>& entities, RewardList& list) {
  for (const RewardEntity& entity : entities) {
    if (entity.RewardType == RewardType::SPECIAL) {
      Parse(entity.Unpack, list);
    } else {
      // What was paid for has been delivered, even if this version cannot show some of it.
      Log::Guarded([&] { RewardManager::Instance().Append(list, entity); });
    }
  }
}

}  // namespace orbit
