// The board behind the slot machine that shows whom the next raid will rob.
#pragma once

#include <optional>

#include "ui/view.h"

namespace orbit {

class ProfileView;

class RaidTargetBoard : public Component {
 public:
  // Animated, it sinks behind the machine and comes up with the next target.
  void Refresh(bool isAnimated);

 private:
  void Build() override;
  void Start() override;
  void UpdateInfo();
  void UpdateBet(int value);

  Node* m_Board = nullptr;
  ProfileView* m_ProfileView = nullptr;
  Label* m_UserName = nullptr;
  Label* m_Coin = nullptr;
  ComponentGroup* m_Badge = nullptr;
  std::optional<std::string> m_ShownProfile;
};

}  // namespace orbit
