// Starts the advertising service and keeps a few rewarded adverts of each type loaded.
#pragma once

#include <list>
#include <map>

#include "data/enums.h"
#include "engine/core/task.h"
#include "foundation/singleton.h"
#include "shop/model/advert_unit.h"

namespace orbit {

class AdvertManager : public Singleton<AdvertManager> {
 public:
  static constexpr int CachingAdCount = 3;

  bool IsInitialized() const { return m_IsInitialized; }

  // The first ready unit of that type, or null. Units last for the whole run.
  CustomRewaredADUnit* SearchAd(eAdType type);
  bool IsPreloadedAd(eAdType type) { return SearchAd(type) != nullptr; }
  bool IsPreLoadedAds();

  // `onClose` is to confirm the reward when the unit reports one.
  void WatchAd(CustomRewaredADUnit& unit, CustomRewaredADUnit::CloseCallback onClose);
  // Loads every unit that is not loaded afresh.
  void RefreshAd();
  // The player closed the invitation window without inviting anyone. No advert is shown for that.
  void Watch() {}

 protected:
  void OnInitialize() override { Start(); }

 private:
  Task<> Start();

  std::map<eAdType, std::list<CustomRewaredADUnit>> m_AdTable;
  bool m_IsInitialized = false;
};

}  // namespace orbit
