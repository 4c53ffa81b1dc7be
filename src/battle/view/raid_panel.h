// One raid: three digs into the target's planet, each revealing what the server has already decided.
#pragma once

#include "ui/windows/panel.h"

namespace orbit {

class Animator;
class ParticleManager;
class PlanetObject;
class RaidCardPackView;
class RaidCoinView;
class RaidNoneView;
class RaidResult;
class RaidState;
class RaidUserInfo;
class RegionView;

class RaidPanel : public Panel<RaidPanel> {
  void Build() override;
  void OnStart() override;
  void OnRefresh() override;
  bool IsClosed() override;

  Task<> Raid(RegionView* region);
  void UpdateRegion(int index);
  void HideRegions();
  void Dig();
  Task<> OpenCardPack();
  void Next();

  PlanetObject* m_PlanetObject = nullptr;
  RaidState* m_State = nullptr;
  RaidUserInfo* m_Info = nullptr;
  std::vector<RegionView*> m_RegionViews;
  std::vector<Image*> m_Holes;
  ParticleManager* m_Particle = nullptr;
  Animator* m_Dig = nullptr;
  RaidNoneView* m_NoneView = nullptr;
  RaidCoinView* m_CoinView = nullptr;
  RaidCardPackView* m_CardPackView = nullptr;
  RaidResult* m_Result = nullptr;
  bool m_IsDigging = false;  // From a tap to the end of its reveal.
};

}  // namespace orbit
