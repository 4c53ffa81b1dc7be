/*
 * Starts the advertising service, fills a table with units for each advert type, and finds one
 * that is ready to show. The units are created only after the service has answered, and from then
 * on they load and reload by themselves. The manager merely searches them, hands one its close
 * callback before showing it, and resets those without a loaded advert.
 */
#include "shop/model/advert_manager.h"

#include <algorithm>

#include "app/services/settings.h"
#include "foundation/debug_x.h"
#include "platform/platform.h"

namespace orbit {

Task<> AdvertManager::Start() {
  const AdvertConfiguration configuration{.TestDeviceIds = Settings::Current().Adverts.TestDeviceIds};
  for (const AdapterStatus& adapter : co_await Platform::Adverts().Initialize(configuration)) {
    DebugX::Log("Adapter: {}{}", adapter.Name, adapter.IsReady ? " is initialized." : " not ready.");
    DebugX::Log("{}{}", adapter.IsReady ? "Ready : " : "NotReady : ", adapter.Description);
  }

  // A second start keeps the units, one of which may be playing.
  if (std::exchange(m_IsInitialized, true)) co_return;
  for (const eAdType type : {eAdType::AdType1, eAdType::AdType2, eAdType::AdTest}) {
    // Constructing a unit already requests its advert, so nine loads start here, three for each of
    // three types. The units sit in a list because their event handlers hold their address, which
    // must not change.
    for (int i = 0; i < CachingAdCount; ++i) m_AdTable[type].emplace_back(AdTypeExtensions::ToAdUnitID(type));
  }
}

CustomRewaredADUnit* AdvertManager::SearchAd(eAdType type) {
  // A type without units gets an empty list here, and the search then yields null.
  auto& units = m_AdTable[type];
  const auto unit = std::ranges::find_if(units, &CustomRewaredADUnit::IsReady);
  return unit != units.end() ? &*unit : nullptr;
}

bool AdvertManager::IsPreLoadedAds() {
  // The type is already a key, so the lookup in SearchAd adds nothing to the map while it is being
  // walked.
  return std::ranges::any_of(m_AdTable, [this](const auto& entry) { return IsPreloadedAd(entry.first); });
}

void AdvertManager::WatchAd(CustomRewaredADUnit& unit, CustomRewaredADUnit::CloseCallback onClose) {
  // The callback has to be in place before the advert can fail or close. If the unit is not ready,
  // ShowAd does nothing and the callback is not called.
  unit.SetCallback(std::move(onClose));
  unit.ShowAd();
}

void AdvertManager::RefreshAd() {
  DebugX::Log("Refresh Ad All");
  for (auto& [type, units] : m_AdTable) {
    for (CustomRewaredADUnit& unit : units) {
      // ResetAD also clears the retry count, so a unit that had given up tries again.
      if (unit.AdState() != CustomRewaredADUnit::eAdState::AdLoaded) unit.ResetAD();
    }
  }
}

}  // namespace orbit
