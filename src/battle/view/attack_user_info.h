// Says who is being attacked, and offers other targets: those to take revenge on, and friends.
#pragma once

#include "slot/model/user.h"
#include "ui/view.h"

namespace orbit {

class ProfileView;

class AttackUserInfo : public Component {
 public:
  // Once the shot is sent its target is settled: the buttons grey, and stay so.
  void CloseChoice();

 private:
  void Build() override;
  void Start() override;
  void InitRevenge();
  void InitFriends();
  void UpdateTarget(const IUser& target);
  Task<> Revenge();
  Task<> Friends();

  ProfileView* m_ProfileView = nullptr;
  Label* m_UserName = nullptr;
  Label* m_Star = nullptr;
  ExpandButton* m_Revenge = nullptr;
  ExpandButton* m_Friends = nullptr;
};

}  // namespace orbit
