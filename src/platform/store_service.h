// The in-app store: prices, and purchases of consumable products for money.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "platform/platform.h"

namespace orbit {

struct StoreProduct {
  std::string Id;
  std::string PriceString;
  double Price = 0;
  std::string Currency;  // ISO code.
};

struct StorePurchase {
  std::string ProductId;
  std::string TransactionId;
  std::string Receipt;  // What proves it to the game server.
};

class StoreService {
 public:
  virtual ~StoreService() = default;

  // Registers the products. Fails when the store cannot start.
  virtual Task<> Initialize(std::string storeName, std::vector<std::string> productIds) = 0;
  virtual std::optional<StoreProduct> FindProduct(const std::string& productId) const = 0;

  // Fails when the player cancels or the payment does not go through. A paid purchase stays unfinished, across
  // restarts too, until Finish is called for it.
  virtual Task<StorePurchase> Purchase(std::string productId) = 0;
  virtual std::vector<StorePurchase> Unfinished() const = 0;
  virtual void Finish(const StorePurchase& purchase) = 0;
};

}  // namespace orbit
