/*
 * Works out a product's running event, its amount under a sale, and its package's lines.
 */
#include "shop/model/product_model.h"

#include "app/services/time_manager.h"
#include "data/asset_data_manager.h"

namespace orbit {

std::shared_ptr<IEvent> ProductModel::Event() const {
  const auto event = m_Event.lock();
  return event && event->IsAvailable() && event->Term().Contains(TimeManager::CurrentTimestamp()) ? event : nullptr;
}

int64_t StoreProductModel::WithSale(int64_t amount) const {
  if (SaleEvent() < 1) return amount;
  // Multiplied before dividing, in 128 bits so that a large amount cannot overflow midway. The
  // fraction is dropped: 25 at 150 gives 3750 / 100 = 37.
  return static_cast<int64_t>(static_cast<__int128>(amount) * SaleEvent() / 100);
}

std::vector<Row<PackageData>> GetPackageContents(const std::string& packageId) {
  return SortByOrder(
      AssetDataManager::GetDatas<PackageData>([&](const PackageData& row) { return row.PackageId == packageId; }));
}

}  // namespace orbit
