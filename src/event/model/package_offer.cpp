/*
 * Fixes a package's limit, price and contents at construction, but looks its texts up on each
 * call.
 */
#include "event/model/package_offer.h"

#include "app/services/locale_manager.h"
#include "shop/model/iap_manager.h"
#include "shop/model/product_model.h"

namespace orbit {

// Members are initialised in declaration order: the limit is read before `data` is moved from, and
// the ids after m_PackageData holds it.
PackageOffer::PackageOffer(Row<EventPackageData> data)
    : m_Progress{.Max = data->Limit},
      m_PackageData(std::move(data)),
      m_PriceString(IAPManager::Instance().GetPriceString(ProductId())),
      m_Rewardables(GetPackageContents(PackageId())) {}

std::string PackageOffer::PackageName() const { return LocaleManager::Get(m_PackageData->NameKey); }

std::string PackageOffer::Header() const { return LocaleManager::Get(m_PackageData->HeaderKey); }

}  // namespace orbit
