// The counters of the player's coins, spins, stars and shields. The first three are pills as large as their node.
#pragma once

#include "ui/view.h"

namespace orbit {

class ParticleManager;

class UICoin : public Component {
 public:
  void SetValue(int64_t value) { m_Label->SetText(FormatNumber(value)); }

 private:
  void Build() override;
  void Start() override;
  void InitButton();
  void Settle(int64_t amount);
  void CoinCountUpRoutine(int64_t newCoinAmount);

  Label* m_Label = nullptr;
  Node* m_Icon = nullptr;
  Button* m_Button = nullptr;
  int64_t m_LastCoinAmount = 0;
  Tween m_CountUpRoutine;
};

class UISpin : public Component {
 public:
  void SetValue(int value) { m_Label->SetText(FormatNumber(value)); }

 private:
  void Build() override;
  void Start() override;

  Label* m_Label = nullptr;
};

class UIStar : public Component {
 public:
  void SetValue(int value) { m_Label->SetText(std::to_string(value)); }

 private:
  void Build() override;
  void Start() override;

  Label* m_Label = nullptr;
  Node* m_Icon = nullptr;
  ParticleManager* m_Particle = nullptr;
};

class UIShield : public Component {
 public:
  // Where the game screen has it.
  static Placement HudPlacement() { return Anchored(kTopLeft, {796, -78}, {252, 80}); }

  int Maximum() const { return m_Maximum; }
  void SetMaximum(int maximum);
  void SetValue(int value);

 private:
  void Build() override;
  void Start() override;

  Image* m_Background = nullptr;
  std::vector<Node*> m_Icons;
  ParticleManager* m_ExcessEffect = nullptr;
  int m_Maximum = 3;
};

// Adds the coin, star and shield counters along the top of the game screen's column.
void AddHudCounters(Node& column);

}  // namespace orbit
