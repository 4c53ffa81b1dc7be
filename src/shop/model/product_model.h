// A product of the shop, and what the kinds that the store sells have in common.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/shop_data.h"
#include "event/model/event.h"
#include "foundation/ranges.h"

namespace orbit {

class IProduct {
 public:
  virtual ~IProduct() = default;

  virtual const std::string& Id() const = 0;
  virtual int OrderIndex() const = 0;
  virtual ProductViewType ViewType() const = 0;
  virtual int EventId() const = 0;
  virtual const std::string& AttributionKey() const = 0;
  // The levels to which it is offered.
  virtual RangeInt Level() const = 0;
  // The purchases made, of those allowed.
  virtual Progress& Limit() = 0;
  virtual std::string PriceString() const = 0;
  virtual void SetEvent(const std::shared_ptr<IEvent>& event) = 0;
};

class ProductModel : public IProduct {
 public:
  const std::string& Id() const final { return m_Data->Id; }
  int OrderIndex() const final { return m_Data->OrderIndex; }
  ProductViewType ViewType() const final { return m_Data->ViewType; }
  int EventId() const final { return m_Data->EventId; }
  const std::string& AttributionKey() const final { return m_Data->AttributionKey; }
  RangeInt Level() const final { return {m_Data->MinLevel, m_Data->MaxLevel}; }
  Progress& Limit() final { return m_Limit; }

  // The event linked to the product, while it runs; otherwise null.
  std::shared_ptr<IEvent> Event() const;
  void SetEvent(const std::shared_ptr<IEvent>& event) final { m_Event = event; }

 protected:
  explicit ProductModel(Row<ProductData> data) : m_Data(std::move(data)), m_Limit{.Max = m_Data->Limit} {}

  const ProductData& Data() const { return *m_Data; }

 private:
  Row<ProductData> m_Data;
  Progress m_Limit;
  std::weak_ptr<IEvent> m_Event;
};

// A product that is paid for in the store.
class StoreProductModel : public ProductModel {
 public:
  StoreProductModel(Row<ProductData> data, std::string priceString)
      : ProductModel(std::move(data)), m_PriceString(std::move(priceString)) {}

  const std::string& ProductId() const { return Data().ProductId; }
  std::string PriceString() const final { return m_PriceString; }
  GoodsTag Tag() const { return Data().Tag; }
  int BonusPercent() const { return Data().BonusPercent; }
  // The percentage of the amount that a sale gives: 150 is half as much again. Below 1 there is no sale.
  int SaleEvent() const { return Data().SaleEvent; }

 protected:
  int64_t WithSale(int64_t amount) const;

 private:
  std::string m_PriceString;
};

// The lines of a package, in their order.
std::vector<Row<PackageData>> GetPackageContents(const std::string& packageId);

// The tables write "0" for what the store does not sell.
inline bool IsStoreId(const std::string& productId) { return !productId.empty() && productId != "0"; }

// The distinct store ids of product or package rows.
template <class T>
std::vector<std::string> GetStoreIds(const std::vector<Row<T>>& rows) {
  std::vector<std::string> ids;
  for (const auto& row : rows) {
    if (IsStoreId(row->ProductId) && std::ranges::find(ids, row->ProductId) == ids.end()) ids.push_back(row->ProductId);
  }
  return ids;
}

}  // namespace orbit
