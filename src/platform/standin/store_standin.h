// A store in which no money moves. A product costs the number that ends its id, in US cents.
#pragma once

#include <set>

#include "platform/standin/standin.h"
#include "platform/store_service.h"

namespace orbit {

class StoreStandin : public StoreService, public Standin {
 public:
  using Standin::Standin;

  Task<> Initialize(std::string storeName, std::vector<std::string> productIds) override;
  std::optional<StoreProduct> FindProduct(const std::string& productId) const override;

  Task<StorePurchase> Purchase(std::string productId) override;
  std::vector<StorePurchase> Unfinished() const override;
  void Finish(const StorePurchase& purchase) override;

 private:
  std::set<std::string> m_ProductIds;
};

}  // namespace orbit
