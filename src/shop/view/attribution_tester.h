// A developer's buttons that send attribution events by hand.
#pragma once

#include "shop/model/attribution_manager.h"

namespace orbit {

// The handlers share one shape, no arguments and no result, because the layout passes them to its
// button builder as pointers to member functions. A handler that took the platform as an argument
// would not fit, hence a method for each login.
class AttributionTester : public Component {
 public:
  void OnClickAttributionInit() { Manager().Initialize(); }

  void OnClickFirstOpen() { Manager().EnterLog(eEnterLogType::FirstOpen); }
  void OnClickSplash() { Manager().EnterLog(eEnterLogType::Splash); }
  void OnClickTurmsAgress() { Manager().EnterLog(eEnterLogType::TurmsAgress); }

  void OnClickLoginGoogle() { Manager().LoginLog(PlatformType::GOOGLE); }
  void OnClickLoginApple() { Manager().LoginLog(PlatformType::APPLE); }
  void OnClickLoginFacebook() { Manager().LoginLog(PlatformType::FACEBOOK); }
  void OnClickLoginGuest() { Manager().LoginLog(PlatformType::GUEST); }

  // These steps have no event.
  void OnClickDataDownload() {}
  void OnClickAddDownload() {}
  void OnClickNoDownload() {}
  void OnClickStartGame() {}

 private:
  void Build() override;
  // Kept static and looked up at each press, so building the tester does not touch the manager.
  static AttributionManager& Manager() { return AttributionManager::Instance(); }
};

}  // namespace orbit
