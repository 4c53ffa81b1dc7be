// What plays over the machine when the reels stop on coins, shields or spins.
#pragma once

#include "data/enums.h"
#include "ui/view.h"

namespace orbit {

class Animator;
class ParticleManager;

// A coin shower as large as the win.
class CoinEffectView : public Component {
 public:
  void Show(PayTableType type, Callback<> onCompleted);
  void Hide();

 private:
  void Build() override;
  void Awake() override { Hide(); }

  std::vector<ParticleManager*> m_Particles;
};

// A small shield that flies once, and is then gone.
class SingleShieldStoringView : public Component {
 public:
  Task<> Play(std::vector<Vec2> wayPoints);

  Callback<> OnCompleted;

 private:
  void Build() override;

  Node* m_Shield = nullptr;
  double m_Duration = 1.5;
};

// Shields fly to their counter: a small one for each but the last, and then the big one.
class ShieldEffectView : public Component {
 public:
  void Show(int amount, int excessAmount, Callback<> onCompleted);

  // For each shield that arrives, with whether it found the counter full.
  Callback<bool> OnShieldStored;

 private:
  void Build() override;
  void Awake() override;
  void MoveStart() { SpawnSingleShield(); }
  Task<> SpawnSingleShield();
  Task<> CreateShield(std::vector<Vec2> wayPoints, int amount, bool isExceeded);
  std::vector<Vec2> GetWayPoints() const;
  void Complete();

  Animator* m_Animator = nullptr;
  Node* m_Blind = nullptr;
  Node* m_Layout = nullptr;
  Node* m_Shield = nullptr;
  Node* m_SmallShields = nullptr;
  std::vector<Node*> m_WayPoints;
  double m_Duration = 1.5;
  Callback<> m_Completed;
  int m_Amount = 0;
  int m_ExcessAmount = 0;
};

// A spin symbol springs up, and then flies to the spin gauge.
class SpinEffectView : public Component {
 public:
  void SetDestination(Vec2 worldPosition) { m_Destination = worldPosition; }
  void Show(Callback<> onCompleted);

 private:
  void Build() override;
  void Awake() override { Reset(); }
  void OnStartMove() { StartStoring(); }
  Task<> StartStoring();
  std::vector<Vec2> GetWaypoints() const;
  void OnCompleted();
  void Reset();

  Image* m_Blind = nullptr;
  Node* m_Layout = nullptr;
  Node* m_Waypoints = nullptr;
  Callback<> m_Completed;
  Vec2 m_Destination{0};
};

}  // namespace orbit
