// One attack: the player picks a part of the target's planet, and a rocket hits it or the target's shield.
#pragma once

#include "ui/windows/panel.h"

namespace orbit {

class AttackUserInfo;
class ParticleManager;
class PlanetObject;
class RegionView;
class RocketView;

// The box at the end of an attack. It reads no outcome itself; AttackPanel hands it over.
class AttackResult : public Component {
 public:
  void SetIsSucceed(bool isSucceed);
  void SetAmount(int64_t amount);
  // The button's own signal, so that the panel decides what follows a confirmation.
  const Signal<>& OnConfirm() const { return m_Confirm->OnClick(); }

 private:
  void Build() override;
  void Start() override;

  ComponentGroup* m_Success = nullptr;
  ComponentGroup* m_Failure = nullptr;
  Node* m_Box = nullptr;
  Label* m_Header = nullptr;
  ComponentGroup* m_Badge = nullptr;
  Label* m_Label = nullptr;
  ExpandButton* m_Brag = nullptr;
  ExpandButton* m_Confirm = nullptr;
};

class AttackPanel : public Panel<AttackPanel> {
  void Build() override;
  void OnStart() override;
  void OnRefresh() override;
  bool IsClosed() override;

  void UpdateTargets();
  void UpdatePlanet();
  void AimRegions();
  void HideRegions();

  // Waits for the server and then for the rocket's flight; a failed request ends it before any
  // rocket flies.
  Task<> Attack(RegionView* region);
  void Success();
  void Failure();
  void Explosion(Vec2 position);
  void OnTargetHit();

  PlanetObject* m_PlanetObject = nullptr;
  // Each region's Index() is the part number that finds the part on the planet and goes to the
  // server.
  std::vector<RegionView*> m_Regions;
  AttackUserInfo* m_Info = nullptr;
  Node* m_Stopover = nullptr;
  ParticleManager* m_Explosion = nullptr;
  RocketView* m_RocketView = nullptr;
  // Both the point that a blocked rocket flies to and the effect whose end opens the result.
  ParticleManager* m_Shield = nullptr;
  AttackResult* m_Result = nullptr;
  // Hidden once an attack is answered, shown when it fails.
  Button* m_Close = nullptr;
};

}  // namespace orbit
