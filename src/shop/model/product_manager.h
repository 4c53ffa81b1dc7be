// The shop's catalogue, its purchase limits, and the road from a payment in the store to the goods.
#pragma once

#include <map>

#include "engine/core/json.h"
#include "engine/core/task.h"
#include "foundation/singleton.h"
#include "network/reward_entity.h"
#include "network/shop_entities.h"
#include "platform/store_service.h"
#include "shop/model/product_model.h"
#include "slot/model/reward.h"

namespace orbit {

// Initialize builds the catalogue, once IAPManager's own has ended. Without the store it holds only what coins buy.
class ProductManager : public Singleton<ProductManager> {
 public:
  // The store's product ids of the product table; it needs no catalogue.
  std::vector<std::string> GetProducts() const;
  // Empty for what the store does not sell.
  std::string GetPriceString(const std::string& productId) const;

  // In the table's order, as T: CoinProductModel for COIN and NOCOIN, ConsumableProductModel for SPIN, MINION and
  // NOSPIN, and SpecialProductModel, CardPackProductModel or PlanetProductModel.
  template <class T = IProduct>
  std::vector<std::shared_ptr<T>> Find(ProductViewType type) const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& product : ListOf(type)) {
      if (auto kind = std::dynamic_pointer_cast<T>(product)) found.push_back(std::move(kind));
    }
    return found;
  }

  std::string GetName(ProductViewType type) const;
  int UnlockLevel(ProductViewType type) const;
  bool IsLocked(ProductViewType type) const;

  // Applies a reply's "shop".
  void Set(const Json& token);
  void Set(const ShopInfoEntity& entity);

  // The whole purchase as the player sees it: the busy overlay around Buy, a message box for how it ended, and when
  // the box of a success has closed, Report and then `onCompleted`. Defined in shop/view/purchase.cpp.
  // A package's last purchase closes its popup, so the popup is no owner for `onCompleted`.
  void Purchase(const std::string& productId, const std::string& attributionKey, Callback<RewardList> onCompleted = {});

  // Pays in the store. PurchaseException means that nothing was paid.
  Task<StorePurchase> Pay(std::string productId);
  // Pay, then Deliver.
  Task<RewardList> Buy(std::string productId);
  // Has the server deliver a payment, once: a receipt already delivered in this run gives its goods again without a
  // request, and one on its way shares that request. A receipt that the server was not heard about stays pending: it
  // goes ahead of the next command, until it arrives. After any other failure the store keeps it, for
  // CompletePendingPurchases at the next sign-in.
  Task<RewardList> Deliver(StorePurchase purchase);
  bool IsPending(const std::string& transactionId) const { return m_Pending.contains(transactionId); }
  bool IsDelivered(const std::string& transactionId) const { return m_Delivered.contains(transactionId); }
  // Ends with the goods once the receipt has arrived; cancelled when it is neither pending nor arrived, or stops being
  // pending without arriving.
  Task<RewardList> Delivered(const StorePurchase& purchase) const;
  // Tells the attribution service and the offer wall of a purchase.
  void Report(const std::string& productId, const std::string& attributionKey) const;
  // Delivers what was paid for but never arrived; for the end of a sign-in. It never fails.
  Task<> CompletePendingPurchases();

  // Appends the entities' models to `list`, with bundles replaced by their contents.
  static void Parse(const std::vector<RewardEntity>& entities, RewardList& list);

 protected:
  void OnAwake() override;
  void OnInitialize() override;

 private:
  using ProductList = std::vector<std::shared_ptr<IProduct>>;

  ProductList ListOf(ProductViewType type) const;
  std::shared_ptr<IProduct> MakeProduct(const Row<ProductData>& row) const;
  void LinkEvent(const std::shared_ptr<IEvent>& event);
  Task<RewardList> PurchaseComplete(StorePurchase purchase);
  // Gives whether the goods have arrived; a failure is logged.
  Task<bool> TryToDeliver(StorePurchase purchase);
  Task<> ReportOnceDelivered(StorePurchase purchase);
  // The network's prelude: the pending receipts go first.
  Task<> DeliverPending(int method);

  struct PendingReceipt {
    StorePurchase Purchase;
    Promise<RewardList> Arrival;
  };

  std::map<ProductViewType, ProductList> m_Map;
  // The receipts, by transaction id, that the server was not heard about, that are on their way, and that arrived.
  std::map<std::string, PendingReceipt> m_Pending;
  std::map<std::string, std::optional<Task<RewardList>>> m_Delivering;
  std::map<std::string, RewardList> m_Delivered;
  // From a game sign-in until its end, which delivers the store's unfinished purchases itself.
  bool m_IsSigningIn = false;
  Scope m_Catalogue{*this};
};

}  // namespace orbit
