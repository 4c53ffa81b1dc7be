// The main layer's right group: the daily bonus's button or, when spins run low, the advert's.
#pragma once

#include "engine/scene/component.h"

namespace orbit {

class SideTransition;
class UIAdvertisement;
class UIDailyBonus;

class UIMainRight : public Component {
 public:
  void Change(bool isDailyBonus, bool isTween);

 private:
  void Build() override;
  void Awake() override;
  void Start() override;

  SideTransition* m_Transition = nullptr;
  UIDailyBonus* m_DailyBonus = nullptr;
  UIAdvertisement* m_Advertisement = nullptr;
};

}  // namespace orbit
