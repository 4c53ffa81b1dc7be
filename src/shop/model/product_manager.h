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
  // the box of a success has closed, the report and then `onCompleted`. Defined in shop/view/purchase.cpp.
  // A package's last purchase closes its popup, so the popup is no owner for `onCompleted`.
  void Purchase(const std::string& productId, const std::string& attributionKey, Callback<RewardList> onCompleted = {});

  // Pays in the store. PurchaseException means that nothing was paid.
  Task<StorePurchase> Pay(std::string productId);
  // Pay, then Deliver.
  Task<RewardList> Buy(std::string productId);
  // Has the server deliver a payment, once: a receipt already delivered in this run gives its goods again without a
  // request, and one on its way shares that request. A receipt that the server was not heard about stays pending: it
  // goes ahead of the next command, until it arrives. After any other failure the store keeps it, for
  // CompletePendingPurchases at the next sign-in. A receipt that no Waiter waits for reports itself as it arrives.
  Task<RewardList> Deliver(StorePurchase purchase);
  bool IsPending(const std::string& transactionId) const;
  // Ends with the goods once the receipt has arrived, and fails with the refusal once it has been refused; cancelled
  // for one that this run has not seen.
  Task<RewardList> Delivered(const StorePurchase& purchase) const;
  // Delivers what was paid for but never arrived; for the end of a sign-in. It never fails.
  Task<> CompletePendingPurchases();

  // A purchase on screen that waits for its receipt, and reports it once its thanks have closed. Should it go before,
  // the receipt reports itself when it arrives. Either way a receipt is reported once.
  class Waiter {
   public:
    Waiter(const StorePurchase& purchase, std::string attributionKey);
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;
    ~Waiter();
    void Report();

   private:
    std::string m_TransactionId;
  };

  // Held by a sign-in from its start to its end, whichever way it ends. No receipt goes ahead of its commands: the
  // state that it applies is older than the receipt's goods, and would undo them. CompletePendingPurchases sends them.
  class SigningIn {
   public:
    SigningIn() { ++Instance().m_SignIns; }
    SigningIn(const SigningIn&) = delete;
    SigningIn& operator=(const SigningIn&) = delete;
    ~SigningIn() { --Instance().m_SignIns; }
  };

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
  // One payment, from the store's receipt to the goods. Kept for the run.
  struct Receipt {
    enum class Stage {
      Paid,        // Not sent yet, or refused: the next delivery sends it.
      Sending,     // Its first request is under way.
      Unanswered,  // The server was not heard: it goes ahead of the next command.
      Resending,   // Sent again after that; the commands that it went ahead of wait for it.
      Arrived,     // The server has delivered it, and the store has finished it.
    };

    StorePurchase Purchase;
    Stage State = Stage::Paid;
    std::optional<Task<RewardList>> Attempt;  // While its request is under way.
    Promise<RewardList> Arrival;              // Ends with the goods, or fails with a refusal.
    RewardList Goods;
    std::string AttributionKey;  // The tables', unless a purchase on screen gave its own.
    int Waiters = 0;             // Purchases on screen, which report it themselves.
    bool IsReported = false;

    bool IsPending() const { return State == Stage::Unanswered || State == Stage::Resending; }
  };

  Receipt& ReceiptOf(const StorePurchase& purchase);
  Task<RewardList> PurchaseComplete(Receipt& receipt);
  // Gives whether the goods have arrived; a failure is logged.
  Task<bool> TryToDeliver(StorePurchase purchase);
  // Reports a purchase to the attribution service and the offer wall, once. It never fails.
  void Report(Receipt& receipt);
  // The network's prelude: the pending receipts go first.
  Task<> DeliverPending(int method);

  std::map<ProductViewType, ProductList> m_Map;
  // By transaction id.
  std::map<std::string, Receipt> m_Receipts;
  int m_SignIns = 0;
  Scope m_Catalogue{*this};
};

}  // namespace orbit
