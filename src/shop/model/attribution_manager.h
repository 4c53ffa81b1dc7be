// Reports the player's key steps and purchases to the install-attribution service.
#pragma once

#include <string>

#include "data/enums.h"
#include "foundation/scene_singleton.h"
#include "platform/tracking_services.h"

namespace orbit {

// clang-format off
NAMED_ENUM(eEnterLogType, FirstOpen, Splash, TurmsAgress, Intro)
NAMED_ENUM(eTutorialType, TutorialStart, TutorialPlanetUpgrade, TutorialSlotSpin1, TutorialSlotAttack,
           TutorialSlotSpin2, TutorialSlotSpin3, TutorialSlotSpin4, TutorialSlotRaid, TutorialEnd)
// clang-format on

class AttributionManager : public SceneSingleton<AttributionManager> {
 public:
  // Starts the service. This happens by itself in the manager's first frame.
  void Initialize();

  void EnterLog(eEnterLogType type);
  void TutorialLog(eTutorialType type);
  void LoginLog(PlatformType platform);
  void PlanetCompleatLog(const std::string& token);
  void BuyInApp(const std::string& token, double amount, const std::string& currency);

  void TrackLog(const std::string& token);
  void TrackLogRevenue(const std::string& token, double amount, const std::string& currency);

 protected:
  void Start() override;

 private:
  static AttributionEvent DefaultEvent(const std::string& token);
};

}  // namespace orbit
