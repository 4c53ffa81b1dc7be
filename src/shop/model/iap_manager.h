// The game's side of the in-app store: readiness, prices, and payments.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "foundation/singleton.h"
#include "platform/store_service.h"

namespace orbit {

// Nothing was paid: the player cancelled, the payment failed, or the store cannot sell the product.
class PurchaseException : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class IAPManager : public Singleton<IAPManager> {
 public:
  // Registers the products. It never fails: a store that cannot start is logged and sells nothing.
  Task<> Initialize(std::vector<std::string> productIds);
  bool IsInitialized() const { return m_IsInitialized; }

  // Both throw for a product that the store does not hold.
  StoreProduct GetProduct(const std::string& productId) const;
  std::string GetPriceString(const std::string& productId) const { return GetProduct(productId).PriceString; }

  // Fails with PurchaseException. The store keeps a paid purchase as unfinished until Finish is called for it.
  Task<StorePurchase> Purchase(std::string productId);
  std::vector<StorePurchase> Unfinished() const;
  void Finish(const StorePurchase& purchase);

 private:
  bool m_IsInitialized = false;
};

}  // namespace orbit
