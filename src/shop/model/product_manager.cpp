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

ProductManager::Receipt& ProductManager::ReceiptOf(const StorePurchase& purchase) {
  const auto [found, isNew] = m_Receipts.try_emplace(purchase.TransactionId, Receipt{.Purchase = purchase});
  if (isNew) found->second.AttributionKey = FindAttributionKey(purchase.ProductId);
  return found->second;
}

bool ProductManager::IsPending(const std::string& transactionId) const {
  const auto receipt = m_Receipts.find(transactionId);
  return receipt != m_Receipts.end() && receipt->second.IsPending();
}

Task<RewardList> ProductManager::Deliver(StorePurchase purchase) {
  Receipt& receipt = ReceiptOf(purchase);
  using enum Receipt::Stage;
  switch (receipt.State) {
    case Arrived: return Delivered(purchase);
    case Sending:
    case Resending: return receipt.Attempt.value();
    case Paid: receipt.State = Sending; break;
    case Unanswered: receipt.State = Resending; break;
  }
  // After a refusal, those who wait from now on wait for this attempt. The refusal was heard where the last attempt
  // was awaited, and is not logged again.
  if (const Task<RewardList> refused = receipt.Arrival.GetTask(); refused.IsEnded()) {
    try {
      refused.Result();
    } catch (const std::exception&) {
    }
    receipt.Arrival = {};
  }
  Task<RewardList> attempt = PurchaseComplete(receipt);
  // The attempt is known only once it first waits, and it may have ended by then.
  if (receipt.State == Sending || receipt.State == Resending) receipt.Attempt = attempt;
  return attempt;
}

Task<RewardList> ProductManager::Delivered(const StorePurchase& purchase) const {
  const auto found = m_Receipts.find(purchase.TransactionId);
  if (found == m_Receipts.end()) return Promise<RewardList>().GetTask();
  const Receipt& receipt = found->second;
  if (receipt.State != Receipt::Stage::Arrived) return receipt.Arrival.GetTask();
  // A copy: whoever awaits the last handle on a task takes its goods.
  Promise<RewardList> goods;
  goods.Resolve(receipt.Goods);
  return goods.GetTask();
}

Task<RewardList> ProductManager::PurchaseComplete(Receipt& receipt) {
  using enum Receipt::Stage;
  std::vector<RewardEntity> goods;
  try {
    goods = co_await ShopCommand::Purchase(ShopCommand::Receipt{receipt.Purchase.Receipt});
  } catch (const HttpError&) {
    // The server may have credited it, or may not have heard of it: either way it is sent again, and credits once.
    receipt.State = Unanswered;
    receipt.Attempt.reset();
    throw;
  } catch (const std::exception&) {
    // The store keeps it for the next sign-in.
    receipt.State = Paid;
    receipt.Attempt.reset();
    receipt.Arrival.Fail(std::current_exception());
    throw;
  }
  receipt.State = Arrived;
  receipt.Attempt.reset();
  IAPManager::Instance().Finish(receipt.Purchase);
  Parse(goods, receipt.Goods);
  try {
    co_await ShopCommand::GetShopInfo();
  } catch (const std::exception& failure) {
    // The goods have arrived, so the purchase has not failed; the limits catch up with the next shop state.
    Log::Error(fmt::format("The shop's state is not up to date after a purchase: {}", failure.what()));
  }
  receipt.Arrival.Resolve(receipt.Goods);
  if (receipt.Waiters == 0) Report(receipt);
  co_return receipt.Goods;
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
  for (const StorePurchase& purchase : IAPManager::Instance().Unfinished()) co_await TryToDeliver(purchase);
}

Task<> ProductManager::DeliverPending(int method) {
  // A 1000 goes to the entry endpoint or begins a sign-in, and a 1901 follows a receipt that has arrived.
  constexpr int kLeftAlone[] = {1000, 1901};
  if (m_SignIns > 0 || std::ranges::find(kLeftAlone, method) != std::end(kLeftAlone)) co_return;
  std::vector<StorePurchase> purchases;
  for (const auto& [id, receipt] : m_Receipts) {
    // A receipt's own request must not wait for itself, nor for one that may be waiting for it.
    const bool isResending = receipt.State == Receipt::Stage::Resending;
    if (receipt.IsPending() && !(isResending && method == 1903)) purchases.push_back(receipt.Purchase);
  }
  for (StorePurchase& purchase : purchases) co_await TryToDeliver(std::move(purchase));
}

void ProductManager::Report(Receipt& receipt) {
  if (std::exchange(receipt.IsReported, true)) return;
  const std::string& productId = receipt.Purchase.ProductId;
  StoreProduct product;
  try {
    product = IAPManager::Instance().GetProduct(productId);
  } catch (const std::exception& failure) {
    // A receipt of an earlier run, whose product this start does not sell: its price is not known.
    Log::Error(fmt::format("The purchase of {} is not reported: {}", productId, failure.what()));
    return;
  }
  Log::Guarded([&] {
    AttributionManager::Instance().BuyInApp(receipt.AttributionKey, product.Price, product.Currency);
    OfferWallManager::Instance().BuyInapp(productId, product.Currency, product.Price);
  });
}

ProductManager::Waiter::Waiter(const StorePurchase& purchase, std::string attributionKey)
    : m_TransactionId(purchase.TransactionId) {
  Receipt& receipt = Instance().ReceiptOf(purchase);
  receipt.AttributionKey = std::move(attributionKey);
  ++receipt.Waiters;
}

ProductManager::Waiter::~Waiter() {
  ProductManager& products = Instance();
  Receipt& receipt = products.m_Receipts.at(m_TransactionId);
  // Gone before the thanks closed, or before the goods came: they report themselves.
  if (--receipt.Waiters == 0 && receipt.State == Receipt::Stage::Arrived) products.Report(receipt);
}

void ProductManager::Waiter::Report() { Instance().Report(Instance().m_Receipts.at(m_TransactionId)); }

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
