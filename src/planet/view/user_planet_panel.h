// A visit to another player's planet. When they cannot be fetched it never opens, and its close callback still runs.
#pragma once

#include "ui/windows/panel.h"

namespace orbit {

class PlanetObject;
class ProfileView;
class UserModel;

class UserPlanetPanel : public Panel<UserPlanetPanel> {
 public:
  int UserId = 0;

  const std::shared_ptr<UserModel>& User() const { return m_User; }

 private:
  void Build() override;
  Task<> Preload() override;
  void OnStart() override;
  void OnRefresh() override;

  Button* m_Close = nullptr;
  PlanetObject* m_PlanetObject = nullptr;
  ComponentGroup* m_PlanetName = nullptr;
  ProfileView* m_ProfileView = nullptr;
  Label* m_UserName = nullptr;
  ComponentGroup* m_Coins = nullptr;
  ComponentGroup* m_Stars = nullptr;
  std::shared_ptr<UserModel> m_User;
};

}  // namespace orbit
