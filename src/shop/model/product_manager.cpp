#include "shop/model/product_manager.h"

#include "app/services/locale_manager.h"
#include "card/model/card_pack_product_model.h"
#include "data/asset_data_manager.h"
#include "data/event_data.h"
#include "event/model/event_manager.h"
#include "foundation/collections.h"
#include "network/network_manager.h"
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

void ProductManager::OnAwake() {
  NetworkManager::Instance().SetPrelude([this](int method) { return DeliverPending(method); });
}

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

Task<StorePurchase> ProductManager::Pay(std::string productId) {
  return IAPManager::Instance().Purchase(std::move(productId));
}

Task<RewardList> ProductManager::Buy(std::string productId) {
  co_return co_await Deliver(co_await Pay(std::move(productId)));
}

Task<RewardList> ProductManager::Deliver(StorePurchase purchase) {
  const std::string id = purchase.TransactionId;
  if (m_Delivered.contains(id)) return Delivered(purchase);
  if (const auto underWay = m_Delivering.find(id); underWay != m_Delivering.end()) return underWay->second.value();
  Task<RewardList> attempt = PurchaseComplete(std::move(purchase));
  if (const auto underWay = m_Delivering.find(id); underWay != m_Delivering.end()) underWay->second = attempt;
  return attempt;
}

Task<RewardList> ProductManager::Delivered(const StorePurchase& purchase) const {
  Promise<RewardList> arrival;
  if (const auto pending = m_Pending.find(purchase.TransactionId); pending != m_Pending.end()) {
    arrival = pending->second.Arrival;
  } else if (const auto delivered = m_Delivered.find(purchase.TransactionId); delivered != m_Delivered.end()) {
    arrival.Resolve(delivered->second);
  }
  return arrival.GetTask();
}

Task<RewardList> ProductManager::PurchaseComplete(StorePurchase purchase) {
  const std::string id = purchase.TransactionId;
  // Under way from here on, though its task is known only once this first waits.
  m_Delivering[id];
  std::vector<RewardEntity> goods;
  try {
    goods = co_await ShopCommand::Purchase(ShopCommand::Receipt{purchase.Receipt});
  } catch (const HttpError&) {
    // The server may have credited it, or may not have heard of it: either way it is sent again, and credits once.
    m_Delivering.erase(id);
    m_Pending.try_emplace(id, PendingReceipt{purchase, {}});
    throw;
  } catch (const std::exception&) {
    m_Delivering.erase(id);
    m_Pending.erase(id);
    throw;
  }
  m_Delivering.erase(id);
  IAPManager::Instance().Finish(purchase);
  RewardList& rewards = m_Delivered[id];
  Parse(goods, rewards);
  try {
    co_await ShopCommand::GetShopInfo();
  } catch (const std::exception& failure) {
    // The goods have arrived, so the purchase has not failed; the limits catch up with the next shop state.
    Log::Error(fmt::format("The shop's state is not up to date after a purchase: {}", failure.what()));
  }
  if (const auto pending = m_Pending.extract(id)) pending.mapped().Arrival.Resolve(rewards);
  co_return rewards;
}

Task<bool> ProductManager::TryToDeliver(StorePurchase purchase) {
  try {
    co_await Deliver(purchase);
    co_return true;
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("The purchase of {} is still unfinished: {}", purchase.ProductId, failure.what()));
    co_return false;
  }
}

Task<> ProductManager::CompletePendingPurchases() {
  m_IsSigningIn = false;
  for (const StorePurchase& purchase : IAPManager::Instance().Unfinished()) {
    // Whoever waits for a pending receipt reports its arrival.
    if (IsPending(purchase.TransactionId)) {
      co_await TryToDeliver(purchase);
    } else if (co_await TryToDeliver(purchase)) {
      Report(purchase.ProductId, FindAttributionKey(purchase.ProductId));
    } else if (IsPending(purchase.TransactionId)) {
      ReportOnceDelivered(purchase);
    }
  }
}

Task<> ProductManager::ReportOnceDelivered(StorePurchase purchase) {
  co_await Delivered(purchase);
  Report(purchase.ProductId, FindAttributionKey(purchase.ProductId));
}

Task<> ProductManager::DeliverPending(int method) {
  // The sign-in delivers the store's unfinished purchases itself, at its end: a receipt that went ahead of one of its
  // commands would have its goods undone by the older state that the sign-in then applies. A 1901 follows a receipt
  // that has arrived.
  if (method == 1001) m_IsSigningIn = true;
  constexpr int kLeftAlone[] = {1000, 1001, 1901};
  if (m_IsSigningIn || m_Pending.empty() || std::ranges::find(kLeftAlone, method) != std::end(kLeftAlone)) co_return;
  std::vector<StorePurchase> purchases;
  for (const auto& [id, pending] : m_Pending) {
    // A receipt's own request must not wait for itself, nor for one that may be waiting for it.
    if (method != 1903 || !m_Delivering.contains(id)) purchases.push_back(pending.Purchase);
  }
  for (StorePurchase& purchase : purchases) co_await TryToDeliver(std::move(purchase));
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
