// A package on sale in the store, as both kinds of package event offer it.
#pragma once

#include <string>
#include <vector>

#include "data/event_data.h"
#include "data/shop_data.h"
#include "foundation/ranges.h"

namespace orbit {

class PackageOffer {
 public:
  const EventPackageData& Package() const { return *m_PackageData; }
  const std::string& PackageId() const { return m_PackageData->Id; }
  const std::string& ProductId() const { return m_PackageData->ProductId; }
  const std::string& AttributionKey() const { return m_PackageData->AttributionKey; }
  std::string PackageName() const;
  std::string Header() const;
  std::string Tag() const { return m_PackageData->TagString(); }
  const std::string& PriceString() const { return m_PriceString; }

  // The purchases made, of those allowed.
  const orbit::Progress& Progress() const { return m_Progress; }
  // The contents, in their order.
  const std::vector<Row<PackageData>>& Rewardables() const { return m_Rewardables; }

 protected:
  // Throws when the store does not sell it.
  explicit PackageOffer(Row<EventPackageData> data);

  orbit::Progress m_Progress;

 private:
  Row<EventPackageData> m_PackageData;
  std::string m_PriceString;
  std::vector<Row<PackageData>> m_Rewardables;
};

}  // namespace orbit
