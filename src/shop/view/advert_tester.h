// A developer's buttons that start the advertising service and show an advert by hand.
#pragma once

#include "engine/scene/component.h"
#include "foundation/debug_x.h"
#include "shop/model/advert_manager.h"
#include "shop/view/watch_advert.h"

namespace orbit {

class AdvertTester : public Component {
 public:
  void InitAdvert() { AdvertManager::Instance().Initialize(); }

  // Units load themselves, so there is nothing to request.
  void RequestAds() {}
  void RequestAdsReal() {}
  void RequestAdsReal2() {}

  void WatchTest() { Watch(); }
  void WatchReal1() { Watch(); }
  void WatchReal2() { Watch(); }

 private:
  void Build() override;
  void Watch() {
    WatchAdvert(eAdType::AdType1, {*this, [] { DebugX::Log("Ad Compleate"); }});
  }
};

}  // namespace orbit
